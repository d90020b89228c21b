// Finds the UI element under a screen point: the topmost graphic (last drawn) of the active
// root canvases that is a raycast target, contains the point and is not under a canvas group
// that lets pointers through. The point must also lie inside its canvas's target rectangle.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Graphic;
class World;

class UiRaycaster final {
public:
    /// The topmost graphic under the point, or nullptr.
    static Graphic* Raycast(World& world, Vec2 screen);
};

}  // namespace engine
