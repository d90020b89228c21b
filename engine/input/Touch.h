// One finger of the frame's touch list: its id, where it is in screen pixels (origin lower-
// left), how far it moved since the previous frame, its phase in this frame, and whether it
// went down over a UI element that catches pointers (see PointerRouter).
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch final {
    int FingerId = 0;
    Vec2 Position;
    Vec2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
    bool BeganOnUi = false;
    constexpr bool operator==(const Touch&) const = default;
};

}  // namespace engine
