/*
 * Evaluates the easing curves at chosen points: the ends and beyond, values worked out by hand,
 * and the peak of the curves that overshoot. Expected values come from closed formulas, so a
 * changed curve shows up as a number and not just as a different shape.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A plain list kept by hand: a curve missing here is not covered by the range test.
constexpr Ease ALL[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                        Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
                        Ease::InOutQuart, Ease::InBack,     Ease::OutBack,   Ease::InOutBack};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (Ease ease : ALL) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        // It is the input that is clamped, not the result, since the back curves must be free to
        // leave the range 0 to 1.
        EXPECT_EQ(Evaluate(ease, -0.5f), Evaluate(ease, 0.0f));
        EXPECT_EQ(Evaluate(ease, 1.5f), Evaluate(ease, 1.0f));
    }
}

// The second half of an in-out curve mirrors the first: InOutQuad at 0.75 is 1 - 2 × 0.25² =
// 0.875, and InOutQuart is 1 - 8 × 0.25⁴ = 0.96875.
TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) * 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
    }
}

// Out-back f(t) = 1 + (s+1)(t-1)^3 + s(t-1)^2 peaks at t = 1 - 2s / (3(s+1)) with the value
// 1 + 4s^3 / (27(s+1)^2): 1.1 (a tenth) for the default overshoot, 2.2244 for 10.
TEST(Ease, OutBackPeaksWhereTheOvershootPutsIt) {
    for (const float s : {DEFAULT_OVERSHOOT, 10.0f, 0.5f}) {
        SCOPED_TRACE(s);
        const float peakT = 1.0f - 2.0f * s / (3.0f * (s + 1.0f));
        const float peak = 1.0f + 4.0f * s * s * s / (27.0f * (s + 1.0f) * (s + 1.0f));
        EXPECT_NEAR(Evaluate(Ease::OutBack, peakT, s), peak, 1e-5f);
        float highest = 0.0f;
        // The samples lie 0.001 apart and may straddle the peak, hence the looser tolerance below.
        for (int i = 0; i <= 1000; ++i) {
            highest = std::max(highest, Evaluate(Ease::OutBack, i / 1000.0f, s));
        }
        EXPECT_NEAR(highest, peak, 1e-4f);
        // In-back is its mirror: the same dip below zero.
        EXPECT_NEAR(Evaluate(Ease::InBack, 1.0f - peakT, s), 1.0f - peak, 1e-5f);
    }
    EXPECT_NEAR(Evaluate(Ease::OutBack, 1.0f - 20.0f / 33.0f, 10.0f), 2.2244f, 1e-4f);
    // No overshoot is passed here, so this also ties the default argument to DEFAULT_OVERSHOOT.
    EXPECT_NEAR(Evaluate(Ease::OutBack,
                         1.0f - 2.0f * DEFAULT_OVERSHOOT / (3.0f * (DEFAULT_OVERSHOOT + 1.0f))),
                1.1f, 1e-4f);
}

}  // namespace
}  // namespace engine
