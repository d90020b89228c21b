// The coins of a won level, split into what the stars and what the time left paid.
#pragma once

namespace vellmoor::state {

struct RewardData final {
    int CoinsForStars = 0;
    int CoinsForTimer = 0;

    bool operator==(const RewardData&) const = default;
};

}  // namespace vellmoor::state
