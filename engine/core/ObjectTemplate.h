// A description of an object tree that World::Instantiate turns into fresh objects.
//
// Components are added by initialisers, in order; the whole tree is built before any component
// is woken (see Component.h). Scene bundles deserialise into one; screens build theirs in code.
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct ObjectTemplate final {
    std::string Name;
    std::string Tag;
    bool Active = true;
    Vec3 LocalPosition{};
    float LocalRotation = 0.0f;
    Vec3 LocalScale{1.0f, 1.0f, 1.0f};
    /// Each adds and configures components on the fresh object.
    std::vector<std::function<void(GameObject&)>> Components;
    std::vector<ObjectTemplate> Children;
};

}  // namespace engine
