// Easing curves: how a tween's linear progress (elapsed ÷ duration, 0..1) becomes the share of
// the way from its start value to its end value.
//
// Every curve maps 0 to 0 and 1 to 1; progress outside 0..1 is clamped first. Only the back
// curves leave 0..1 in between: they overshoot by an amount set by the overshoot parameter
// (1.70158, the default, overshoots by about 10 %). The parameter is ignored by the others.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// The eased share for linear progress t (clamped to 0..1).
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

}  // namespace engine
