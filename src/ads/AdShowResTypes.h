// The outcome of one show. Callers that grant a reward treat Watched and Clicked as success
// and everything else as failure.
#pragma once

#include <cstdint>
#include <string_view>

namespace vellmoor::ads {

enum class AdShowResTypes : std::int32_t { Watched = 0, Canceled = 1, Clicked = 2, NotReady = 3 };

/// The value's name ("Watched").
std::string_view ToString(AdShowResTypes result);

}  // namespace vellmoor::ads
