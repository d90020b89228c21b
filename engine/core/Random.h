// The one source of randomness of a World; every draw the game makes goes through it.
//
// Seedable and portable: the same seed gives the same draws on every compiler and platform
// (xoshiro256** seeded through splitmix64; no standard-library distributions).
#pragma once

#include <cstdint>

namespace engine {

class Random final {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(std::uint64_t seed);
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    float Value();
    /// Next raw 64 bits.
    std::uint64_t Next();

private:
    std::uint64_t mState[4] = {};
};

}  // namespace engine
