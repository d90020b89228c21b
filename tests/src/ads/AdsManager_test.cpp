/*
 * Tests AdsManager through its static calls, with a scripted provider and a clock moved by hand in
 * place of an ad network and real time. The fixture builds a world with the services and
 * configuration the tests need, lets the manager start, and collects the analytics events
 * dispatched from then on. A test asks AdIsReady or calls ShowAd, ends the show through the
 * provider, and runs a few frames before it reads the collected events. The last test does without
 * the fixture, to cover calls made with no manager or with one that has no provider yet.
 */
#include "src/ads/AdsManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/ScriptedHttpClient.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/InternetChecker.h"
#include "src/state/GameConfig.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/ClockedWorld.h"
#include "tests/src/support/ScriptedAdsProvider.h"
#include "tests/src/support/TestResources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor::ads {
namespace {

using analytics::GameEventsAnalyticsManager;

using ScriptedProvider = test::ScriptedAdsProvider;

// One dispatched event, cut down to what the tests compare. Result holds the outcome or the fail
// reason and is empty when the event carries neither as a string.
struct Sent {
    std::string Name;
    std::string Result;
};

// Fixture whose manager has already started. Level 5 clears both level thresholds configured
// below, so a test that wants a refusal by level has to lower the level itself.
class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() {
        auto& world = w.World;
        // Services go in before any object is created, so that components can look them up from
        // the moment they are added.
        world.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
        world.ProvideService<engine::IResources>(std::make_unique<test::TestResources>(test::ContentFixtures()));
        auto http = std::make_unique<engine::ScriptedHttpClient>();
        // The raw pointer is taken before the move, which leaves http empty; the client then
        // belongs to the world.
        http_ = http.get();
        world.ProvideService<engine::IHttpClient>(std::move(http));

        auto config = std::make_shared<state::GameConfig>();
        // The two intervals differ, 90 s between interstitials and 30 s after a rewarded video, so
        // that a test can place the clock where just one of them still blocks.
        config->AdShowIntervalInterstitial = state::BaseOnly(90);
        config->AdShowIntervalInterstitialByRewarded = state::BaseOnly(30);
        config->BannerAdsShowAtLevel = state::BaseOnly(4);
        config->InterstitialsLevelStart.ADStartShowOnLevel_GameRestart = state::BaseOnly(3);
        state::GlobalGameData::SetCfg(config);
        state::GlobalGameData::SetLevel(5);

        auto& events = world.CreateObject("GameEventsAnalyticsManager").AddComponent<GameEventsAnalyticsManager>();
        events.SetupDI({});
        // An event with both parameters is recorded by its "result"; "fail_reason" is the
        // fallback. The type is checked first because std::get on a variant that holds something
        // else throws.
        events.OnEventDispatchedEvent.Add(this, this, [this](const analytics::EventData& e) {
            const auto* result = e.Parameters.Find("result");
            const auto* reason = e.Parameters.Find("fail_reason");
            const auto* value = result != nullptr ? result : reason;
            sent.push_back({std::string(analytics::ToString(e.EventName)),
                            value != nullptr && std::holds_alternative<std::string>(*value)
                                ? std::get<std::string>(*value)
                                : std::string()});
        });

        engine::GameObject& checkerObject = world.CreateObject("InternetChecker");
        engine::GameObject& panelObject = world.CreateObject("checkConnectionPanel", &checkerObject);
        {
            engine::ConstructionBatch batch(world);
            checker = &checkerObject.AddComponent<content::InternetChecker>();
            checker->checkConnectionPanel = &panelObject.AddComponent<engine::RectTransform>();
            checker->checkConnectionPanelText = &panelObject.AddComponent<engine::Text>();
        }

        // Must be set before the manager starts, since the manager gets its provider from this
        // factory. The lambda also stores the new component in provider, through which the tests
        // set readiness and end shows.
        AdsManager::SetProviderFactory([this](engine::GameObject& object) -> IAdsProvider& {
            provider = &object.AddComponent<ScriptedProvider>();
            return *provider;
        });
        manager = &world.CreateObject("AdsManager").AddComponent<AdsManager>();
        // These frames let the manager start and run the factory; until then provider is null.
        // Events sent during start-up are dropped afterwards, so each test counts from an empty
        // list.
        w.Frames(3);
        sent.clear();
    }

    // A frame is 0.1 s, so the default of two moves time by 0.2 s. Tests with exact intervals have
    // to include that in their sums.
    void frames(int n = 2) { w.Frames(n); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& s : sent) out.push_back(s.Name);
        return out;
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent) n += s.Name == name;
        return n;
    }
    // A full show that the provider ends with result; returns what the caller got.
    std::optional<AdShowResTypes> showAndFinish(PlacementId placement, AdShowResTypes result) {
        std::optional<AdShowResTypes> got;
        // The callback writes to a local by reference, so the answer has to arrive within the two
        // frames run below. If it does not, the caller gets an empty optional.
        AdsManager::ShowAd(placement).Then([&got](AdShowResTypes r) { got = r; });
        provider->Finish(result);
        frames(2);
        return got;
    }

    test::ClockedWorld w;
    // Borrowed pointers: the world owns the objects behind them.
    engine::ScriptedHttpClient* http_ = nullptr;
    content::InternetChecker* checker = nullptr;
    AdsManager* manager = nullptr;
    ScriptedProvider* provider = nullptr;
    std::vector<Sent> sent;
};

TEST_F(AdsManagerTest, ThePlacementTableNamesTheKindOfEveryPlacement) {
    const auto& table = AdsManager::PlacementsDict();
    // 5 interstitial placements, 6 rewarded ones and 1 banner make 12. A placement added to the
    // table fails here until it is listed below with its kind.
    EXPECT_EQ(table.size(), 12u);
    for (PlacementId p : {PlacementId::game_restart, PlacementId::pause_resume, PlacementId::game_next_level,
                          PlacementId::game_next_level_before, PlacementId::start_level_start}) {
        EXPECT_EQ(table.at(p), AdTypes::Interstitial) << ToString(p);
    }
    for (PlacementId p : {PlacementId::hint, PlacementId::add_time, PlacementId::no_bomb, PlacementId::add_life,
                          PlacementId::victory_x3, PlacementId::add_coins}) {
        EXPECT_EQ(table.at(p), AdTypes::Rewarded) << ToString(p);
    }
    EXPECT_EQ(table.at(PlacementId::banner), AdTypes::Banner);
    // The object given to the factory is a child of the manager's own object, named "AdsProvider".
    EXPECT_EQ(manager->Owner().Child("AdsProvider")->GetComponent<ScriptedProvider>(), provider);
}

// Level 2 is under the threshold of 3 and level 3 meets it. No ad has been shown yet, so no
// interval can cause the refusal or block the second check.
TEST_F(AdsManagerTest, AnInterstitialBelowItsLevelIsRefusedWithOneGameDesignEvent) {
    state::GlobalGameData::SetLevel(2);
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::game_restart));
    frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Name, "video_ads_available");
    EXPECT_EQ(sent[0].Result, "game_design");
    state::GlobalGameData::SetLevel(3);
    EXPECT_TRUE(AdsManager::AdIsReady(PlacementId::game_restart)) << "the threshold level itself passes";
}

TEST_F(AdsManagerTest, IntervalsBlockUntilStrictlyExceededAndNameTheirReason) {
    // An interstitial 10 s after a rewarded video, the plain interval long passed.
    showAndFinish(PlacementId::hint, AdShowResTypes::Watched);
    w.Clock().Advance(engine::TimeSpan::FromSeconds(10));
    sent.clear();
    // Little more than 10 s of the 30 s after the rewarded video have passed, and no interstitial
    // has been shown, so the reason has to be the rewarded interval.
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::game_restart));
    frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Result, "min_interval_rewarded");

    // Both intervals blocking still names the rewarded one.
    showAndFinish(PlacementId::game_restart, AdShowResTypes::Watched);
    // The rewarded video comes second, so both intervals have only just begun when readiness is
    // asked. The reason reported shows which check takes precedence.
    showAndFinish(PlacementId::hint, AdShowResTypes::Watched);
    sent.clear();
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::game_restart));
    frames();
    EXPECT_EQ(sent.at(0).Result, "min_interval_rewarded");

    // 30 s after the rewarded one exactly: still blocked by it; a tick later only the plain
    // interval blocks. (The show was recorded 0.1 s before showAndFinish returned; 0.2 s of
    // frames ran since.)
    w.Clock().Advance(engine::TimeSpan::FromSeconds(30) - engine::TimeSpan::FromSeconds(0.3));
    sent.clear();
    // Elapsed since the rewarded show was recorded: 0.1 s + 0.2 s + 29.7 s = 30.0 s. Equality
    // still blocks, as the comparison is strict.
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::game_restart));
    frames();
    EXPECT_EQ(sent.at(0).Result, "min_interval_rewarded");
    w.Clock().Advance(engine::TimeSpan(1));
    sent.clear();
    // The rewarded interval is now exceeded, while the interstitial shown shortly before that
    // video is still far from its 90 s, so the reason changes. It is compared in the exact
    // spelling that is sent.
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::game_restart));
    frames();
    EXPECT_EQ(sent.at(0).Result, "min_interval_interstitital");
}

// The show uses game_restart and the checks use pause_resume, so this also proves that the
// interval is shared between interstitial placements.
TEST_F(AdsManagerTest, AnElapsedTimeEqualToTheIntervalStillBlocks) {
    showAndFinish(PlacementId::game_restart, AdShowResTypes::Watched);
    // The show was recorded when its task resumed, one frame (0.1 s) before now.
    w.Clock().Advance(engine::TimeSpan::FromSeconds(90) - engine::TimeSpan::FromSeconds(0.1));
    // 0.1 s + 89.9 s is exactly 90 s, which does not exceed the interval. No frame runs between
    // the two checks, so the single tick added below makes the whole difference.
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::pause_resume));
    w.Clock().Advance(engine::TimeSpan(1));
    EXPECT_TRUE(AdsManager::AdIsReady(PlacementId::pause_resume));
}

TEST_F(AdsManagerTest, EachReadinessCheckPastTheGateSendsExactlyOneAvailabilityEvent) {
    // One readiness check: the provider's answer and the connection go in, the events in order,
    // the result of the last one and the visibility of the panel are expected.
    struct Case {
        PlacementId Placement;
        bool Ready;
        bool Online;
        std::vector<std::string> Events;
        std::string Result;
        bool Panel;
    };
    // The rows show that a ready ad succeeds even offline, that the connection only decides the
    // reason when no ad is ready, and that the panel appears solely for a rewarded ad missing
    // while online. A missing interstitial stays silent for the player.
    const std::vector<Case> cases = {
        {PlacementId::hint, true, true, {"video_ads_available"}, "success", false},
        {PlacementId::hint, false, true, {"ad_rewarded_fail", "video_ads_available"}, "not_available", true},
        {PlacementId::hint, false, false, {"ad_rewarded_fail", "video_ads_available"}, "no_internet", false},
        {PlacementId::game_restart, false, true, {"ad_interstitial_fail", "video_ads_available"}, "not_available",
         false},
        {PlacementId::game_restart, true, false, {"video_ads_available"}, "success", false},
    };
    for (const auto& c : cases) {
        http_->SetFixed(c.Online ? engine::ScriptedHttpAnswer::Status(200)
                                 : engine::ScriptedHttpAnswer::NetworkFailure());
        // Gives the checker's probe loop time to pick up the new answer. The assertion that
        // follows stops the test if it has not, as the row would then prove nothing.
        w.Seconds(6.0);
        ASSERT_EQ(content::InternetChecker::InternetAvailable(), c.Online);
        while (checker->PanelVisible()) frames(1);  // a warning of the probe loop is over
        // Readiness is set for the kind of ad, not for the placement, so it is looked up through
        // the placement table.
        provider->Ready[AdsManager::PlacementsDict().at(c.Placement)] = c.Ready;
        sent.clear();
        EXPECT_EQ(AdsManager::AdIsReady(c.Placement), c.Ready);
        EXPECT_EQ(checker->PanelVisible(), c.Panel) << ToString(c.Placement);
        if (c.Panel) {
            EXPECT_EQ(checker->checkConnectionPanelText->GetText(), "No video now");
        }
        frames();
        EXPECT_EQ(names(), c.Events) << ToString(c.Placement) << " ready " << c.Ready << " online " << c.Online;
        // The availability event comes after the fail event, so the last entry is the one that
        // carries the expected result.
        EXPECT_EQ(sent.back().Result, c.Result);
        EXPECT_EQ(count("video_ads_available"), 1);
    }
}

// A click counts as a view just as a full watch does. The order of the four events matters: the
// started pair is sent before the pair that reports the outcome, and index 2 is the event with the
// result.
TEST_F(AdsManagerTest, AShowReportsItsStepsCountsViewsAndAnswersTheCaller) {
    const auto got = showAndFinish(PlacementId::victory_x3, AdShowResTypes::Clicked);
    EXPECT_EQ(got, AdShowResTypes::Clicked);
    EXPECT_EQ(names(), (std::vector<std::string>{"video_ads_started", "ad_rewarded_start", "video_ads_watch",
                                                 "ad_rewarded_show"}));
    EXPECT_EQ(sent[2].Result, "clicked");
    EXPECT_EQ(AdsManager::AdsViewsCount(), 1);
    // The count is also written to the preferences under its own key, not just held in memory.
    EXPECT_EQ(w.World.Service<engine::IPrefs>().GetInt(AdsManager::SAVE_ADS_VIEWS_COUNT), 1);

    sent.clear();
    EXPECT_EQ(showAndFinish(PlacementId::game_next_level, AdShowResTypes::Watched), AdShowResTypes::Watched);
    EXPECT_EQ(names(), (std::vector<std::string>{"video_ads_started", "ad_interstitial_start", "video_ads_watch",
                                                 "ad_interstitial_show"}));
    EXPECT_EQ(AdsManager::AdsViewsCount(), 2);
    // Both kinds of show leave a record, so one rewarded and one interstitial make two.
    EXPECT_EQ(AdsManager::ShowRecords().size(), 2u);
}

TEST_F(AdsManagerTest, AVideoClosedEarlyIsNotCountedButRestartsTheIntervalAfterRewarded) {
    sent.clear();
    EXPECT_EQ(showAndFinish(PlacementId::add_time, AdShowResTypes::Canceled), AdShowResTypes::Canceled);
    EXPECT_EQ(sent.at(2).Result, "canceled");
    EXPECT_EQ(AdsManager::AdsViewsCount(), 0);
    // The canceled video raised no view count but was recorded as a show, so the interstitial is
    // refused although level 5 passes its threshold.
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::game_restart));
}

TEST_F(AdsManagerTest, OnlyOneShowAtATime) {
    std::vector<AdShowResTypes> second;
    AdsManager::ShowAd(PlacementId::hint);
    // No frame runs before the check on second, which proves that the refused call is answered
    // inside ShowAd and Then. The provider is not asked again, so Shows stays at 1.
    AdsManager::ShowAd(PlacementId::hint).Then([&](AdShowResTypes r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<AdShowResTypes>{AdShowResTypes::Canceled}) << "answered at once";
    EXPECT_EQ(provider->Shows, 1);
    EXPECT_TRUE(AdsManager::NowShow());
    provider->Finish(AdShowResTypes::Watched);
    frames();
    EXPECT_FALSE(AdsManager::NowShow());
}

// The provider has finished, yet the show stays open for 20 frames, 2 s, without focus. NowShow
// remains true meanwhile, so the caller resumes only once the application is back in front.
TEST_F(AdsManagerTest, TheCallbackWaitsForTheFocusToReturn) {
    std::optional<AdShowResTypes> got;
    AdsManager::ShowAd(PlacementId::hint).Then([&](AdShowResTypes r) { got = r; });
    w.World.SetApplicationFocus(false);
    provider->Finish(AdShowResTypes::Watched);
    frames(20);
    EXPECT_FALSE(got.has_value());
    EXPECT_TRUE(AdsManager::NowShow());
    w.World.SetApplicationFocus(true);
    frames();
    EXPECT_EQ(got, AdShowResTypes::Watched);
    EXPECT_FALSE(AdsManager::NowShow());
}

TEST_F(AdsManagerTest, TheFifthViewQueuesItsMilestoneOnce) {
    AdsManager::SetAdsViewsCount(4);
    // The fixture creates no AdsTargetingAnalyticsManager, so nothing empties the queue and the
    // difference from this starting count shows what was added.
    const std::size_t before = analytics::AdsTargetingAnalyticsManager::QueuedCount();
    // This view takes the count from 4 to 5 and queues the milestone; the next takes it to 6 and
    // must queue nothing.
    showAndFinish(PlacementId::hint, AdShowResTypes::Watched);
    EXPECT_EQ(analytics::AdsTargetingAnalyticsManager::QueuedCount(), before + 1);
    showAndFinish(PlacementId::hint, AdShowResTypes::Watched);
    EXPECT_EQ(analytics::AdsTargetingAnalyticsManager::QueuedCount(), before + 1);
    EXPECT_EQ(AdsManager::AdsViewsCount(), 6);
}

// Level 3 is one below the configured 4: neither the provider call nor the log line may appear. At
// level 4 both do, so the threshold itself is included.
TEST_F(AdsManagerTest, TheBannerShowsFromItsLevelOnly) {
    engine::test::LogCapture log;
    state::GlobalGameData::SetLevel(3);
    AdsManager::ShowBannerAd();
    EXPECT_EQ(provider->BannerShows, 0);
    EXPECT_FALSE(log.Has("[AdsManager] Show Banner"));
    state::GlobalGameData::SetLevel(4);
    AdsManager::ShowBannerAd();
    EXPECT_EQ(provider->BannerShows, 1);
    EXPECT_TRUE(log.Has("[AdsManager] Show Banner"));
}

// The first manager stays the instance, and the later one takes its whole object with it.
TEST_F(AdsManagerTest, ASecondManagerRemovesItself) {
    w.World.CreateObject("AdsManager2").AddComponent<AdsManager>();
    frames();
    EXPECT_EQ(AdsManager::Instance(), manager);
    EXPECT_EQ(w.World.Find("AdsManager2"), nullptr);
}

// A show that cannot start still reports, so that a caller waiting for it goes on.
TEST(AdsManagerWithout, NoManagerOrNoProviderMeansNothingReadyAndAShowCanceledAtOnce) {
    // A bare world without the fixture. The banner calls have nothing to assert; they just have to
    // return when there is no manager.
    engine::World world;
    std::optional<AdShowResTypes> without;
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::hint));
    AdsManager::ShowAd(PlacementId::hint).Then([&](AdShowResTypes r) { without = r; });
    AdsManager::ShowBannerAd();
    AdsManager::HideBannerAd();
    EXPECT_EQ(without, AdShowResTypes::Canceled);
    EXPECT_FALSE(AdsManager::NowShow());

    // No frame is stepped after this, so the factory does not run. The show is still answered at
    // once, which spares the caller an endless wait.
    world.CreateObject("AdsManager").AddComponent<AdsManager>();  // not started: no provider yet
    std::optional<AdShowResTypes> got;
    AdsManager::ShowAd(PlacementId::hint).Then([&](AdShowResTypes r) { got = r; });
    EXPECT_EQ(got, AdShowResTypes::Canceled);
    EXPECT_FALSE(AdsManager::AdIsReady(PlacementId::hint));
}

}  // namespace
}  // namespace vellmoor::ads
