#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

float pow2(float x) { return x * x; }
float pow3(float x) { return x * x * x; }
float pow4(float x) { return pow2(pow2(x)); }

// The in-out curves run the in curve over the first half and its mirror over the second.
template <class In>
float inOut(float t, In in) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float inBack(float t, float s) { return pow2(t) * ((s + 1.0f) * t - s); }

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * PI * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * PI));
        case Ease::InQuad:
            return pow2(t);
        case Ease::OutQuad:
            return 1.0f - pow2(1.0f - t);
        case Ease::InOutQuad:
            return inOut(t, pow2);
        case Ease::InCubic:
            return pow3(t);
        case Ease::OutCubic:
            return 1.0f - pow3(1.0f - t);
        case Ease::InOutCubic:
            return inOut(t, pow3);
        case Ease::InQuart:
            return pow4(t);
        case Ease::OutQuart:
            return 1.0f - pow4(1.0f - t);
        case Ease::InOutQuart:
            return inOut(t, pow4);
        case Ease::InBack:
            return inBack(t, overshoot);
        case Ease::OutBack:
            return 1.0f - inBack(1.0f - t, overshoot);
        // The conventional in-out back scales the overshoot so each half overshoots as much
        // as the plain curve does over its whole length.
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            return inOut(t, [s](float x) { return inBack(x, s); });
        }
    }
    return t;
}

}  // namespace engine
