// What a pointer handler is told: the finger, where it is now and where it went down, in
// screen pixels (origin lower-left), the movement since the previous frame, and the camera
// through which a hit shape was hit (nullptr for the UI).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData final {
    int FingerId = 0;
    Vec2 Position;
    Vec2 PressPosition;
    Vec2 Delta;
    /// The object that received the pointer-down.
    GameObject* PressTarget = nullptr;
    const Camera* PressCamera = nullptr;
};

}  // namespace engine
