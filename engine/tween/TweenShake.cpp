/*
 * Turns progress into an offset by interpolating between swing points numbered 0 to mSwings, the
 * first and last of them zero. Start fixes their number and the seed; each point is then
 * recomputed from the seed and its own number, so Offset keeps no state and can be asked for
 * progress in any order.
 */
#include "engine/tween/TweenShake.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenShake::TweenShake(TweenValue strength, float vibrato, float randomness, bool fadeOut,
                       bool planar)
    : mStrength(strength),
      mVibrato(vibrato),
      mRandomness(randomness),
      mFadeOut(fadeOut),
      mPlanar(planar) {}

void TweenShake::Start(float duration, std::uint64_t seed) {
    mSeed = seed;
    // Vibrato 10 over 0.5 s gives 5 swings. The lower bound keeps the divisor in swingPoint above
    // zero; a single swing has only its two resting ends and so does not move.
    mSwings = static_cast<int>(std::clamp(std::lround(mVibrato * duration), 1L, 1000000L));
}

TweenValue TweenShake::swingPoint(int swing) const {
    if (swing <= 0 || swing >= mSwings) return {};  // at rest at both ends
    // Each swing turns half a circle from the previous one, give or take the randomness.
    Random draw(mSeed + static_cast<std::uint64_t>(swing));
    // The seed's top 24 bits, which a float holds exactly, give an angle from 0 to just under 360
    // degrees.
    const float firstAngle =
        mPlanar ? static_cast<float>(mSeed >> 40) / static_cast<float>(1u << 24) * 360.0f : 0.0f;
    const float angle =
        (firstAngle + 180.0f * static_cast<float>(swing) + draw.Range(-mRandomness, mRandomness)) *
        DEG2RAD;
    const float amplitude =
        mFadeOut ? 1.0f - static_cast<float>(swing) / static_cast<float>(mSwings) : 1.0f;
    if (!mPlanar) return {{std::cos(angle) * amplitude * mStrength.V[0], 0.0f, 0.0f, 0.0f}};
    return {{std::cos(angle) * amplitude * mStrength.V[0],
             std::sin(angle) * amplitude * mStrength.V[1], 0.0f, 0.0f}};
}

TweenValue TweenShake::Offset(float progress) const {
    const float position = Clamp01(progress) * static_cast<float>(mSwings);
    // With 4 swings, progress 0.6 is position 2.4: 40% of the way from point 2 to point 3. At
    // progress 1 the cap selects the last swing with a share of 1, which lands on rest.
    const int swing = std::min(static_cast<int>(position), mSwings - 1);
    return Lerp(swingPoint(swing), swingPoint(swing + 1), position - static_cast<float>(swing));
}

}  // namespace engine
