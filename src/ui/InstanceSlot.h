// The class-wide "live instance" of a scene component (a screen, a controller): a slot of the
// current World, so every World starts with none. A component registers when created and
// clears the slot when destroyed only if it still holds it, so a newer instance is kept.
#pragma once

#include "engine/core/World.h"

namespace vellmoor::ui {

template <class T>
class InstanceSlot final {
public:
    InstanceSlot() = delete;

    static T* Get() { return holder().Instance; }
    static void Set(T* instance) { holder().Instance = instance; }
    static void ClearIf(const T* instance) {
        if (holder().Instance == instance) holder().Instance = nullptr;
    }

private:
    struct Holder final {
        T* Instance = nullptr;
    };
    static Holder& holder() { return engine::World::Current().Static<Holder>(); }
};

}  // namespace vellmoor::ui
