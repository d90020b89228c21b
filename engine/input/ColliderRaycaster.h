// Finds the hit shape under a screen point through the cameras. Cameras are tried from the
// highest depth down, each only inside its own pixel rectangle; among the colliders a camera
// sees at that point the topmost wins: the higher sorting order of the SpriteRenderer on the
// same object, then the smaller z (nearer the camera), then the later created (drawn last).
// The first camera with a hit decides.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class PolygonCollider2D;
class World;

class ColliderRaycaster final {
public:
    struct Hit final {
        PolygonCollider2D* Collider = nullptr;
        const Camera* Through = nullptr;
        Vec2 WorldPoint;
    };

    /// The topmost collider under the point; Collider is nullptr when none.
    static Hit Raycast(World& world, Vec2 screen);
};

}  // namespace engine
