#include "src/ui/AdAwait.h"

#include <memory>
#include <optional>

#include "src/ads/AdsManager.h"

namespace vellmoor::ui {

engine::Task AdAwait::Show(ads::PlacementId placement, int coinsReward,
                           ads::AdShowResTypes& result) {
    const auto outcome = std::make_shared<std::optional<ads::AdShowResTypes>>();
    // The frame's local keeps the outcome alive; the predicate only looks at it.
    const std::optional<ads::AdShowResTypes>* o = outcome.get();
    ads::AdsManager::ShowAd(
        placement, [outcome](ads::AdShowResTypes r) { *outcome = r; }, coinsReward);
    co_await engine::WaitUntil{[o] { return o->has_value(); }};
    result = **outcome;
}

bool AdAwait::Rewarded(ads::AdShowResTypes result) {
    return result == ads::AdShowResTypes::Watched || result == ads::AdShowResTypes::Clicked;
}

}  // namespace vellmoor::ui
