// What a screen makes of an ad's outcome: a screen's task awaits the show itself
// (`co_await AdsManager::ShowAd(...)`) and asks here whether the outcome earns the reward.
#pragma once

#include "src/ads/AdShowResTypes.h"

namespace vellmoor::ui {

class AdAwait final {
public:
    AdAwait() = delete;

    /// Whether an outcome earns the reward: watched or clicked.
    static bool Rewarded(ads::AdShowResTypes result);
};

}  // namespace vellmoor::ui
