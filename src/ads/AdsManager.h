// The one façade through which the game asks for advertising.
//
// Callers name a placement; the manager maps it to an ad kind (placementsDict), gates it by
// level and by the minimum intervals of the configuration, asks the provider whether an ad is
// loaded, runs the show, counts watched ads and reports every step to the game events and the
// attribution milestones. The expected calling order is AdIsReady(p) and, when it is true,
// ShowAd(p, coins), whose completion reports the show's result.
//
// Rules:
//  - Every class-level operation is safe without a manager: AdIsReady answers false, ShowAd
//    reports Canceled at once and the banner calls do nothing.
//  - Each AdIsReady call that passes the gate sends exactly one "video_ads_available"; an
//    interstitial blocked by the gate sends one too, with the blocking reason.
//  - An elapsed time equal to an interval still blocks.
//  - At most one show at a time: while one runs, ShowAd answers Canceled at once.
//  - The show reports, exactly once, only once the application has focus again.
//
// A long-lived object: it survives scene loads and a second manager removes itself. When it
// starts it puts the ad network adapter on a child object named "AdsProvider" and starts it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/ads/AdShowResTypes.h"
#include "src/ads/AdTypes.h"
#include "src/ads/IAdsProvider.h"
#include "src/ads/PlacementId.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace vellmoor::ads {

class AdsManager final : public engine::Component {
public:
    /// Attaches the ad network adapter to the given object and returns it.
    using ProviderFactory = std::function<IAdsProvider&(engine::GameObject& providerObject)>;

    static constexpr std::string_view SAVE_ADS_VIEWS_COUNT = "corvand_ads_views_count";

    /// One finished show, for the harness's snapshot.
    struct ShowRecord final {
        PlacementId Placement;
        AdTypes Kind;
        AdShowResTypes Result;
    };

    static AdsManager* Instance();
    /// The fixed placement-to-kind table.
    static const std::map<PlacementId, AdTypes>& PlacementsDict();

    static bool AdIsReady(PlacementId needPlacement);
    /// coinsReward is for analytics only; -1 means no coins.
    static engine::Completion<AdShowResTypes> ShowAd(PlacementId needPlacement, int coinsReward = -1);
    static void ShowBannerAd();
    static void HideBannerAd();
    /// Ads watched on this device (read from the store on first use).
    static int AdsViewsCount();
    /// Stores and saves the count at once.
    static void SetAdsViewsCount(int count);
    /// A show is in progress (focus losses during it are the advert's).
    static bool NowShow();
    static void CheckNoAds() {}
    static void onproductPurchased(const std::string& /*id*/) {}

    /// Which adapter managers that start from now on attach; the network adapter by default.
    static void SetProviderFactory(ProviderFactory factory);
    /// The shows finished in this World, oldest first.
    static const std::vector<ShowRecord>& ShowRecords();

    IAdsProvider* CurrentAdsProvider() const { return currentAdsProvider; }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    engine::Task startTask();
    engine::Task showTask(PlacementId needPlacement, engine::Completer<AdShowResTypes> done, int coinsReward);
    bool checkPlacement(PlacementId needPlacement);
    bool adIsReady(PlacementId needPlacement);

    IAdsProvider* currentAdsProvider = nullptr;
    engine::DateTime mLastInterstitialShowTime;
    engine::DateTime mLastRewardedShowTime;
    bool mNowInFocus = true;
    bool mIsInstance = false;
};

}  // namespace vellmoor::ads
