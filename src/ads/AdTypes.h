// The kinds of ad a placement shows.
#pragma once

#include <cstdint>
#include <string_view>

namespace vellmoor::ads {

enum class AdTypes : std::int32_t { Rewarded = 0, Interstitial = 1, Banner = 2 };

/// The value's name ("Rewarded").
std::string_view ToString(AdTypes type);

}  // namespace vellmoor::ads
