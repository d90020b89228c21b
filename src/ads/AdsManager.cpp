/*
 * Runs the gate, the shows and their bookkeeping on state held per World, so a new World starts
 * without instance, cached count, factory or records. Awake claims the instance slot and Start
 * attaches the provider; until then the checks answer false and ShowAd answers Canceled. A check
 * passes checkPlacement first and then asks the provider. A show is a task that waits twice, for
 * the provider's callback and then for focus, while the AdOnScreen flag keeps other shows out. The
 * last-show times it writes feed the next interstitial check.
 */
#include "src/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AnythinkAdsProvider.h"
#include "src/analytics/ProductAnalyticsQueue.h"
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/AdOnScreen.h"
#include "src/content/InternetChecker.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"

#include <memory>
#include <optional>

namespace vellmoor::ads {
namespace {

using analytics::AdsTargetingAnalyticsManager;
using analytics::GameEventsAnalyticsManager;
using Result = GameEventsAnalyticsManager::VideoAdsAvailableResultTypes;

// The first interstitial is held back only by intervals longer than this.
constexpr double START_SECONDS_BEFORE_NOW = 1000.0;

// An adsViewsCount of -1 means the count has not been read from the prefs yet. An empty factory
// means that startTask attaches an AnythinkAdsProvider.
struct AdsManagerState {
    AdsManager* instance = nullptr;
    int adsViewsCount = -1;
    AdsManager::ProviderFactory factory;
    std::vector<AdsManager::ShowRecord> shows;
};

// Needs a current World; Instance goes through CurrentOrNull instead, so that it can answer null.
AdsManagerState& state() { return engine::World::Current().Static<AdsManagerState>(); }

// Level thresholds of the gated placements; nothing for the placements without a gate.
std::optional<int> levelGate(PlacementId placement) {
    switch (placement) {
        case PlacementId::game_restart:
            return state::GlobalGameData::ADStartShowOnLevel_GameRestart();
        case PlacementId::pause_resume: return state::GlobalGameData::ADStartShowOnLevel_PauseResumeRestart();
        case PlacementId::game_next_level:
        case PlacementId::game_next_level_before: return state::GlobalGameData::ADStartShowOnLevel_GameNextLevel();
        case PlacementId::start_level_start: return state::GlobalGameData::ADStartShowOnLevel_StartLevelStart();
        // A new interstitial placement lands here too and is limited by the intervals alone until
        // it gets a case of its own.
        default: return std::nullopt;
    }
}

// Reads the level and the connection state at the moment of sending, apart from the connection
// state that adIsReady used to choose its result.
void sendAvailable(AdTypes kind, PlacementId placement, Result result) {
    GameEventsAnalyticsManager::SendEvent__video_ads_available(
        ToString(kind), ToString(placement), state::GlobalGameData::Level(), result,
        content::InternetChecker::InternetAvailable());
}

// Matches exact counts, so it relies on showTask raising the count one at a time: a jump from 9 to
// 11 would queue nothing for 10.
void queueViewsMilestone(int count) {
    switch (count) {
        case 100: AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_100(); break;
        case 50: AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_50(); break;
        case 30: AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_30(); break;
        case 20: AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_20(); break;
        case 10: AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_10(); break;
        case 5: AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_5(); break;
        default: break;
    }
}

}  // namespace

AdsManager* AdsManager::Instance() {
    auto* world = engine::World::CurrentOrNull();
    return world == nullptr ? nullptr : world->Static<AdsManagerState>().instance;
}

// Lookups use at(), which throws for a placement missing from the table, so a new PlacementId
// needs an entry here before it is checked or shown.
const std::map<PlacementId, AdTypes>& AdsManager::PlacementsDict() {
    static const std::map<PlacementId, AdTypes> placementsDict = {
        {PlacementId::banner, AdTypes::Banner},
        {PlacementId::game_restart, AdTypes::Interstitial},
        {PlacementId::hint, AdTypes::Rewarded},
        {PlacementId::add_time, AdTypes::Rewarded},
        {PlacementId::pause_resume, AdTypes::Interstitial},
        {PlacementId::game_next_level, AdTypes::Interstitial},
        {PlacementId::game_next_level_before, AdTypes::Interstitial},
        {PlacementId::start_level_start, AdTypes::Interstitial},
        {PlacementId::no_bomb, AdTypes::Rewarded},
        {PlacementId::add_life, AdTypes::Rewarded},
        {PlacementId::victory_x3, AdTypes::Rewarded},
        {PlacementId::add_coins, AdTypes::Rewarded},
    };
    return placementsDict;
}

// Read once, when a manager starts; passing an empty function brings the default adapter back.
void AdsManager::SetProviderFactory(ProviderFactory factory) { state().factory = std::move(factory); }

const std::vector<AdsManager::ShowRecord>& AdsManager::ShowRecords() { return state().shows; }

void AdsManager::Awake() {
    auto& s = state();
    // A duplicate leaves before mIsInstance is set, so its Start attaches nothing, and OnDestroy
    // leaves the first manager's slot alone because the pointers differ.
    if (s.instance != nullptr && s.instance != this) {
        GetWorld().Destroy(Owner());
        return;
    }
    s.instance = this;
    mIsInstance = true;
    const engine::DateTime now = GetWorld().Clock().UtcNow();
    // Back-dating both times lets the first interstitial through: with intervals of 60 and 30
    // seconds, the 1000 already elapsed exceed both. With an interval of 1200 it would still wait
    // until just over 200 seconds after Awake.
    mLastInterstitialShowTime = now.AddSeconds(-START_SECONDS_BEFORE_NOW);
    mLastRewardedShowTime = now.AddSeconds(-START_SECONDS_BEFORE_NOW);
    if (Owner().Parent() == nullptr) GetWorld().DontDestroyOnLoad(Owner());
}

void AdsManager::Start() {
    if (mIsInstance) StartTask(startTask(), "start");
}

engine::Task AdsManager::startTask() {
    // A flag left set by an earlier show would make every ShowAd answer Canceled.
    content::AdOnScreen::Set(false);
    engine::GameObject& providerObject = GetWorld().CreateObject("AdsProvider", &Owner());
    auto& factory = state().factory;
    // The pointer does not own the provider; the component belongs to the child object, which sits
    // under this manager's object.
    currentAdsProvider = factory ? &factory(providerObject) : &providerObject.AddComponent<AnythinkAdsProvider>();
    currentAdsProvider->Init();
    // Nothing is awaited here; co_return is what makes this function a coroutine that can return a
    // Task.
    co_return;
}

void AdsManager::OnApplicationFocus(bool hasFocus) { mNowInFocus = hasFocus; }

// Only the registered manager clears the slot. It also resets the screen flag, since a show still
// under way may not get to its own reset.
void AdsManager::OnDestroy() {
    auto& s = state();
    if (s.instance == this) {
        s.instance = nullptr;
        content::AdOnScreen::Set(false);
    }
}

bool AdsManager::checkPlacement(PlacementId needPlacement) {
    const AdTypes kind = PlacementsDict().at(needPlacement);
    const std::optional<int> gate = levelGate(needPlacement);
    // A placement without a gate passes, and so does a level equal to the threshold: with a gate
    // of 5, level 5 passes and level 4 does not.
    const bool levelPassed = !gate || state::GlobalGameData::Level() >= *gate;
    const engine::DateTime now = GetWorld().Clock().UtcNow();
    const double sinceInterstitial = (now - mLastInterstitialShowTime).TotalSeconds();
    const double sinceRewarded = (now - mLastRewardedShowTime).TotalSeconds();
    if (!levelPassed) {
        if (kind == AdTypes::Interstitial) sendAvailable(kind, needPlacement, Result::game_design);
        return false;
    }
    // Rewarded ads and banners skip the intervals; only interstitials are spaced out.
    if (kind != AdTypes::Interstitial) return true;
    const double byRewarded = state::GlobalGameData::AdShowIntervalInterstitialByRewarded();
    // Both intervals must be exceeded. With 60 for interstitials and 30 after a rewarded ad, 61
    // and 31 seconds pass, while 61 and 30 do not.
    if (sinceInterstitial > state::GlobalGameData::AdsShowInterval_Interstitial() && sinceRewarded > byRewarded) return true;
    // The rewarded reason wins when both intervals block: 10 seconds since each kind reports
    // min_interval_rewarded, while 10 since the interstitial and 90 since the rewarded ad reports
    // the interstitial one.
    sendAvailable(kind, needPlacement,
                  sinceRewarded <= byRewarded ? Result::min_interval_rewarded : Result::min_interval_interstitital);
    return false;
}

bool AdsManager::AdIsReady(PlacementId needPlacement) {
    AdsManager* manager = Instance();
    return manager != nullptr && manager->adIsReady(needPlacement);
}

// More than a query: it sends events and may open a warning panel, so call it once per intended
// show rather than polling it every frame. Before the provider is attached it answers false
// without an event.
bool AdsManager::adIsReady(PlacementId needPlacement) {
    if (currentAdsProvider == nullptr || !checkPlacement(needPlacement)) return false;
    const AdTypes kind = PlacementsDict().at(needPlacement);
    const bool ready = currentAdsProvider->AdIsReady(needPlacement, kind);
    const bool online = content::InternetChecker::InternetAvailable();
    // The panel is for a player who asked for a reward while online; a missing interstitial stays
    // silent.
    if (!ready && kind == AdTypes::Rewarded && online) {
        content::InternetChecker::ShowWarningPanel(content::LocalizationManager::GetLoca("key_no_internet_panel_no_ads"));
    }
    // A loaded ad counts as success even when offline; the connection only decides which failure
    // is reported.
    const Result result = ready ? Result::success : (online ? Result::not_available : Result::no_internet);
    if (!ready && kind == AdTypes::Rewarded) {
        GameEventsAnalyticsManager::SendEvent__ad_rewarded_fail(ToString(needPlacement), result,
                                                                currentAdsProvider->GetErrorCode(AdTypes::Rewarded));
    } else if (!ready && kind == AdTypes::Interstitial) {
        GameEventsAnalyticsManager::SendEvent__ad_interstitial_fail(
            result, currentAdsProvider->GetErrorCode(AdTypes::Interstitial));
    }
    sendAvailable(kind, needPlacement, result);
    return ready;
}

// Checks neither the gate nor whether an ad is loaded; that is left to the AdIsReady call before
// it.
engine::Completion<AdShowResTypes> AdsManager::ShowAd(PlacementId needPlacement, int coinsReward) {
    AdsManager* manager = Instance();
    if (manager == nullptr || manager->currentAdsProvider == nullptr ||
        content::AdOnScreen::Now()) {
        return engine::Completion<AdShowResTypes>::Done(AdShowResTypes::Canceled);
    }
    // Set before the task starts, so a second ShowAd call right after this one is already turned
    // away.
    content::AdOnScreen::Set(true);
    engine::Completer<AdShowResTypes> done;
    // Must be taken before done is moved into the task.
    auto shown = done.GetCompletion();
    manager->StartTask(manager->showTask(needPlacement, std::move(done), coinsReward), "show");
    return shown;
}

engine::Task AdsManager::showTask(PlacementId needPlacement, engine::Completer<AdShowResTypes> done, int coinsReward) {
    struct Outcome {
        AdShowResTypes Result = AdShowResTypes::Canceled;
        std::string Error;
        bool Done = false;
    };
    // Shared with the provider's callback, which may outlive this task.
    auto outcome = std::make_shared<Outcome>();
    const AdTypes kind = PlacementsDict().at(needPlacement);
    const bool online = content::InternetChecker::InternetAvailable();
    GameEventsAnalyticsManager::SendEvent__video_ads_started(
        ToString(kind), ToString(needPlacement), state::GlobalGameData::Level(),
        GameEventsAnalyticsManager::VideoAdsStartedResult::start, online);
    if (kind == AdTypes::Rewarded) {
        GameEventsAnalyticsManager::SendEvent__ad_rewarded_start(ToString(needPlacement));
    } else if (kind == AdTypes::Interstitial) {
        GameEventsAnalyticsManager::SendEvent__ad_interstitial_start();
    }

    // The callback only stores the outcome; the bookkeeping below runs in the task once the wait
    // sees Done.
    currentAdsProvider->ShowAd(needPlacement, kind, [outcome](AdShowResTypes result, const std::string& error) {
        // The first report wins: Clicked followed by Canceled stays Clicked.
        if (outcome->Done) return;
        outcome->Result = result;
        outcome->Error = error;
        outcome->Done = true;
    });
    const Outcome* pending = outcome.get();  // kept alive by the frame's own reference
    // This wait has no time limit, so a provider has to report every show, failed ones included.
    co_await engine::WaitUntil{[pending] { return pending->Done; }};

    const AdShowResTypes result = outcome->Result;
    if ((result == AdShowResTypes::Watched || result == AdShowResTypes::Clicked) && kind != AdTypes::Banner) {
        // Goes through the setter, so the new count is stored before the milestone for it is
        // queued.
        SetAdsViewsCount(AdsViewsCount() + 1);
        queueViewsMilestone(AdsViewsCount());
    }
    // Sent for every outcome; the result text tells a watched ad from a canceled one.
    GameEventsAnalyticsManager::SendEvent__video_ads_watch(ToString(kind), ToString(needPlacement),
                                                           state::GlobalGameData::Level(), ToString(result),
                                                           content::InternetChecker::InternetAvailable(), coinsReward);
    if (kind == AdTypes::Rewarded) {
        GameEventsAnalyticsManager::SendEvent__ad_rewarded_show(ToString(needPlacement));
    } else if (kind == AdTypes::Interstitial) {
        GameEventsAnalyticsManager::SendEvent__ad_interstitial_show();
    }
    // Taken after the provider reports, so the ad's own length does not use up the interval. The
    // interval restarts whatever the result was.
    const engine::DateTime now = GetWorld().Clock().UtcNow();
    if (kind == AdTypes::Interstitial) mLastInterstitialShowTime = now;
    if (kind == AdTypes::Rewarded) mLastRewardedShowTime = now;
    state().shows.push_back({needPlacement, kind, result});

    co_await engine::WaitUntil{[this] { return mNowInFocus; }};
    // Cleared before Report, so code continuing from the completion can call ShowAd again without
    // getting Canceled.
    content::AdOnScreen::Set(false);
    done.Report(result);
}

void AdsManager::ShowBannerAd() {
    AdsManager* manager = Instance();
    if (manager == nullptr || manager->currentAdsProvider == nullptr || !state::GlobalGameData::CanShowBanner()) return;
    manager->currentAdsProvider->ShowBanner();
    engine::Log::Info("[AdsManager] Show Banner");
}

void AdsManager::HideBannerAd() {
    AdsManager* manager = Instance();
    // Does not ask CanShowBanner, so a banner already up can still be hidden after that turns
    // false.
    if (manager != nullptr && manager->currentAdsProvider != nullptr) manager->currentAdsProvider->HideBanner();
}

int AdsManager::AdsViewsCount() {
    auto& s = state();
    // Without a prefs service the count becomes 0 and is cached, so a service registered later is
    // not read.
    if (s.adsViewsCount == -1) {
        auto& world = engine::World::Current();
        s.adsViewsCount =
            world.HasService<engine::IPrefs>() ? world.Service<engine::IPrefs>().GetInt(SAVE_ADS_VIEWS_COUNT, 0) : 0;
    }
    return s.adsViewsCount;
}

void AdsManager::SetAdsViewsCount(int count) {
    state().adsViewsCount = count;
    auto& world = engine::World::Current();
    if (world.HasService<engine::IPrefs>()) {
        auto& prefs = world.Service<engine::IPrefs>();
        prefs.SetInt(SAVE_ADS_VIEWS_COUNT, count);
        prefs.Save();
    }
    // Comes last, when the cache and the store already hold the new count.
    analytics::ProductAnalyticsQueue::SetUserProperties();
}

bool AdsManager::NowShow() { return content::AdOnScreen::Now(); }

}  // namespace vellmoor::ads
