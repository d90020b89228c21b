// The live components of one type in a World, in the order they woke: a class-wide list that
// the component keeps itself (added in Awake, removed in OnDestroy), so that the draw list and
// the hit tests find cameras, renderers, canvases and hit shapes without scanning every
// component of the World. Entries may be inactive or disabled; users filter.
#pragma once

#include "engine/core/World.h"

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistry final {
public:
    static ComponentRegistry& Of(World& world) { return world.Static<ComponentRegistry<T>>(); }

    void Add(T* component) { mItems.push_back(component); }
    void Remove(T* component) { std::erase(mItems, component); }
    const std::vector<T*>& Items() const { return mItems; }

private:
    std::vector<T*> mItems;
};

}  // namespace engine
