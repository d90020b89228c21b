// One finger of the frame's touch list: its id, where it is in screen pixels (origin lower-
// left), how far it moved since the previous frame and its phase in this frame.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch final {
    int FingerId = 0;
    Vec2 Position;
    Vec2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
    constexpr bool operator==(const Touch&) const = default;
};

}  // namespace engine
