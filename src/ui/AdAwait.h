// Waiting for an ad from a screen's task: the ads manager reports the outcome through a
// callback; these run the show and resume the task when it has arrived. A callback that comes
// after the task was stopped writes into shared memory that is still alive.
#pragma once

#include "engine/task/Task.h"
#include "src/ads/AdShowResTypes.h"
#include "src/ads/PlacementId.h"

namespace vellmoor::ui {

class AdAwait final {
public:
    AdAwait() = delete;

    /// Shows the ad (the caller has checked it is ready) and stores its outcome in result.
    static engine::Task Show(ads::PlacementId placement, int coinsReward,
                             ads::AdShowResTypes& result);
    /// Whether an outcome earns the reward: watched or clicked.
    static bool Rewarded(ads::AdShowResTypes result);
};

}  // namespace vellmoor::ui
