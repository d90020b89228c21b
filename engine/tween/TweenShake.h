// The motion of a shake: a number of swings about the start value, each turned from the
// opposite of the previous direction by up to the randomness, falling to rest at the end. A shake
// of one value (a rotation) alternates its sign; one in the plane (a position or a scale) starts
// in a random direction. The directions come from a stream seeded when the shake starts, so a
// shake is the same at any frame rate and ends exactly where it started.
//
// Plain data held in place by a pooled tween slot: copying it allocates nothing.
#pragma once

#include "engine/tween/TweenValue.h"

#include <cstdint>

namespace engine {

class TweenShake final {
public:
    TweenShake() = default;
    /// strength per axis (x only for one value); vibrato swings per second, finite and not
    /// negative; randomness in degrees, 0..180.
    TweenShake(TweenValue strength, float vibrato, float randomness, bool fadeOut, bool planar);

    /// Fixes the swings for a duration (at least one) and the seed of their directions.
    void Start(float duration, std::uint64_t seed);
    /// The offset from the start value at progress 0..1 of the shake: zero at both ends.
    TweenValue Offset(float progress) const;

private:
    TweenValue swingPoint(int swing) const;

    TweenValue mStrength;
    float mVibrato = 0.0f;
    float mRandomness = 0.0f;
    bool mFadeOut = true;
    bool mPlanar = false;
    int mSwings = 1;
    std::uint64_t mSeed = 0;
};

}  // namespace engine
