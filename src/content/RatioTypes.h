// The aspect classes of a screen (height over width in portrait terms, long side over short).
#pragma once

#include <cstdint>

namespace vellmoor::content {

enum class RatioTypes : std::int32_t {
    None = 0,
    RATIO_4_X_3 = 1,
    RATIO_3_X_2 = 2,
    RATIO_16_X_10 = 3,
    RATIO_5_X_3 = 4,
    RATIO_17_X_10 = 5,
    RATIO_16_X_9 = 6,
    RATIO_18_5_X_9 = 7,
    RATIO_19_5_X_10 = 8,
    RATIO_18_X_9 = 9,
    RATIO_18_7_X_9 = 10,
    RATIO_19_X_9 = 11,
    RATIO_19_3_X_9 = 12,
    RATIO_19_5_X_9 = 13,
};

}  // namespace vellmoor::content
