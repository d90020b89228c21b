/*
 * Drives the attribution and app-events reporting against local clients whose recorded calls
 * arrive as JSON lines. The fixture installs both clients and registers the providers, and
 * startManager then creates the manager and runs the frames that its start needs. Events raised
 * earlier must wait and go out in order, while a failed or pending app-events start must not let
 * the queue grow without bound. The last tests cover the shared start of the app-events service
 * and the single start of the attribution controller.
 */
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/AppsflyerController.h"
#include "src/analytics/AttributionProviders.h"
#include "src/analytics/FBSDKInitializer.h"
#include "src/analytics/FacebookAnalyticsProvider.h"
#include "src/analytics/GameEventsAnalyticsManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "sdk/analytics/LocalAppEventsClient.h"
#include "sdk/analytics/LocalAttributionClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vellmoor::analytics {
namespace {

using json = nlohmann::ordered_json;
using A = AdsTargetingAnalyticsManager;

// Sets up one world per test with two recording clients. Sent events are gathered in mAttribution
// and mAppEvents in the order of the calls, so tests can compare them by index.
class AttributionTest : public ::testing::Test {
protected:
    AttributionTest() {
        engine::Log::SetConsole(nullptr);
        mWorld.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
        auto attribution = std::make_unique<sdk::LocalAttributionClient>("device-77");
        attribution->Recorder().OnCallRecordedEvent.Add(this, this, [this](const std::string& l) {
            // Other recorded calls are filtered out here, because the tests compare exact counts
            // of sent events.
            if (auto r = json::parse(l); r["call"] == "SendEvent") mAttribution.push_back(r);
        });
        mWorld.ProvideService<sdk::IAttributionClient>(std::move(attribution));
        auto appEvents = std::make_unique<sdk::LocalAppEventsClient>();
        // The raw pointer is taken before ownership moves into the world, since the unique_ptr is
        // empty after the move. It gives tests access to the local client's own controls and call
        // counter.
        mAppEventsClient = appEvents.get();
        appEvents->Recorder().OnCallRecordedEvent.Add(this, this, [this](const std::string& l) {
            if (auto r = json::parse(l); r["call"] == "LogAppEvent") mAppEvents.push_back(r);
        });
        mWorld.ProvideService<sdk::IAppEventsClient>(std::move(appEvents));
        RegisterAttributionProviders();
    }
    ~AttributionTest() override { engine::Log::SetConsole(stderr); }
    A& startManager() {
        auto& manager = mWorld.CreateObject("AdsTargetingAnalyticsManager").AddComponent<A>();
        // Start, the app-events start's frame wait, its completion, the first send.
        for (int i = 0; i < 4; ++i) mWorld.Step(0.016f);
        return manager;
    }

    engine::World mWorld;
    sdk::LocalAppEventsClient* mAppEventsClient = nullptr;
    std::vector<json> mAttribution;
    std::vector<json> mAppEvents;
};

// Pairs one milestone with the name expected at each service. The names agree except for the ad
// view counts: the milestone for 5 views is ad_performed_inter_5 on the attribution side and
// custom_ads_views_count_5 on the app-events side.
struct MilestoneCase {
    std::function<void()> Raise;
    const char* AttributionName;
    const char* AppEventsName;
};

TEST_F(AttributionTest, MilestonesRaisedBeforeStartUpReachBothServicesInOrderUnderTheirWireNames) {
    const std::vector<MilestoneCase> table = {
        {A::LOG_EVENT_DAY1_SESSION, "day_1_session", "day_1_session"},
        {A::LOG_EVENT_DAY1_RETENTION, "day_1_retention", "day_1_retention"},
        {A::LOG_EVENT_TUTORIAL_END, "custom_tutorial_end", "custom_tutorial_end"},
        {A::LOG_EVENT_ADS_VIEWS_COUNT_1, "ad_performed_inter_1", "custom_ads_views_count_1"},
        {A::LOG_EVENT_ADS_VIEWS_COUNT_5, "ad_performed_inter_5", "custom_ads_views_count_5"},
        {A::LOG_EVENT_ADS_VIEWS_COUNT_10, "ad_performed_inter_10", "custom_ads_views_count_10"},
        {A::LOG_EVENT_ADS_VIEWS_COUNT_20, "ad_performed_inter_20", "custom_ads_views_count_20"},
        {A::LOG_EVENT_ADS_VIEWS_COUNT_30, "ad_performed_inter_30", "custom_ads_views_count_30"},
        {A::LOG_EVENT_ADS_VIEWS_COUNT_50, "ad_performed_inter_50", "custom_ads_views_count_50"},
        {A::LOG_EVENT_ADS_VIEWS_COUNT_100, "ad_performed_inter_100", "custom_ads_views_count_100"},
        {A::LOG_EVENT_LEVEL_COMPLETED_1, "level_1_finished", "level_1_finished"},
        {A::LOG_EVENT_LEVEL_COMPLETED_3, "level_3_finished", "level_3_finished"},
        {A::LOG_EVENT_LEVEL_COMPLETED_7, "level_7_finished", "level_7_finished"},
        {A::LOG_EVENT_LEVEL_COMPLETED_14, "level_14_finished", "level_14_finished"},
        {A::LOG_EVENT_LEVEL_COMPLETED_30, "level_30_finished", "level_30_finished"},
        {A::LOG_EVENT_LEVEL_COMPLETED_60, "level_60_finished", "level_60_finished"},
    };
    // No manager exists yet, so these static calls have to be kept until startManager has finished
    // the start-up. The 16 rows and the ad view after them must give 17 events at each service.
    for (const auto& m : table) m.Raise();
    A::LOG_EVENT_ADS_VIEW(3);
    startManager();
    ASSERT_EQ(mAttribution.size(), table.size() + 1);
    ASSERT_EQ(mAppEvents.size(), table.size() + 1);
    // Using one index for the table and both lists checks the order as well as the names.
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(mAttribution[i]["name"], table[i].AttributionName);
        EXPECT_EQ(mAttribution[i]["values"].dump(), "{}");
        EXPECT_EQ(mAppEvents[i]["name"], table[i].AppEventsName);
        EXPECT_EQ(mAppEvents[i]["value_to_sum"], 1.0);
        EXPECT_EQ(mAppEvents[i]["parameters"].dump(), "{}");
    }
    EXPECT_EQ(mAttribution.back()["name"], "custom_ad_view");
    EXPECT_EQ(mAttribution.back()["values"].dump(), R"({"count":"3"})") << "text for the attribution service";
    EXPECT_EQ(mAppEvents.back()["name"], "custom_ad_view");
    EXPECT_EQ(mAppEvents.back()["parameters"].dump(), R"({"count":3})");
    // The milestones above carry a value_to_sum of 1.0, but an ad view reports its number as the
    // count parameter and leaves that field out.
    EXPECT_FALSE(mAppEvents.back().contains("value_to_sum"));
}

TEST_F(AttributionTest, AFailedAppEventsStartSendsNothingAndKeepsNoQueue) {
    // The failure has to be set before startManager, because the app-events start runs within the
    // frames stepped there.
    mAppEventsClient->SetInitSucceeds(false);
    A::LOG_EVENT_DAY1_SESSION();
    A& manager = startManager();
    for (int i = 0; i < 1000; ++i) A::LOG_EVENT_ADS_VIEW(i);
    mWorld.Step(0.016f);
    // The app-events provider is expected second in the list. If the order changed, the cast would
    // give null and the next assertion would end the test before the pointer is used.
    auto* facebook = dynamic_cast<FacebookAnalyticsProvider*>(manager.Providers().at(1));
    ASSERT_NE(facebook, nullptr);
    EXPECT_TRUE(facebook->StartFailed());
    EXPECT_TRUE(facebook->QueueEvents().empty()) << "the queue no longer grows for ever";
    EXPECT_TRUE(mAppEvents.empty());
    // One milestone before the start and 1000 ad views after it make 1001, so the failed service
    // cost the other one no events.
    EXPECT_EQ(mAttribution.size(), 1001u) << "the attribution service is unaffected";
}

TEST_F(AttributionTest, AppEventsQueueIsBoundedWhileTheStartIsPending) {
    mWorld.CreateObject("Provider").AddComponent<FacebookAnalyticsProvider>();
    auto* provider = mWorld.FindObjectOfType<FacebookAnalyticsProvider>();
    // No frame is stepped, so the start stays pending and the events stay queued. Going 10 past
    // the limit pushes out the values 0 to 9, which leaves 10 at the front.
    for (std::size_t i = 0; i < FacebookAnalyticsProvider::MAX_QUEUED_EVENTS + 10; ++i) provider->LOG_EVENT_ADS_VIEW(static_cast<int>(i));
    ASSERT_EQ(provider->QueueEvents().size(), FacebookAnalyticsProvider::MAX_QUEUED_EVENTS);
    EXPECT_EQ(std::get<std::int32_t>(provider->QueueEvents().front().paramValue), 10) << "the oldest went first";
}

TEST_F(AttributionTest, ConcurrentStartRequestsShareOneResultAndTheDialogStopsTime) {
    std::vector<bool> results;
    FBSDKInitializer::InitFBSDK([&](bool ok) { results.push_back(ok); });
    // The second request comes before any frame has run, so it joins the start already in
    // progress. Both callbacks get true, yet InitCalls stays at 1.
    FBSDKInitializer::InitFBSDK([&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(FBSDKInitializer::IsStartInProgress());
    for (int i = 0; i < 3; ++i) mWorld.Step(0.016f);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(mAppEventsClient->InitCalls(), 1);
    // No frame is stepped after this request, so its result can be there only if the callback runs
    // within the call itself.
    FBSDKInitializer::InitFBSDK([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results.size(), 3u) << "an initialised service answers at once";

    mAppEventsClient->ShowGame(false);
    EXPECT_EQ(mWorld.GetTime().TimeScale(), 0.0f);
    mAppEventsClient->ShowGame(true);
    EXPECT_EQ(mWorld.GetTime().TimeScale(), 1.0f);
}

TEST_F(AttributionTest, ControllerStartsTheServiceOnceAndReportsTheInstall) {
    auto& events = mWorld.CreateObject("GameEventsAnalyticsManager").AddComponent<GameEventsAnalyticsManager>();
    std::vector<std::string> dispatched;
    events.OnEventDispatchedEvent.Add(this, this, [&](const EventData& ev) { dispatched.push_back(ev.Parameters.ToJson()); });
    // An empty sink list still counts as set up, so the event is dispatched and the listener above
    // hears it even though no sink receives it.
    events.SetupDI({});
    mWorld.CreateObject("AppsflyerController").AddComponent<AppsflyerController>();
    // The second controller is a deliberate duplicate. Its object must be gone after the start-up
    // frames, and the install must be reported once rather than once per controller.
    mWorld.CreateObject("AppsflyerController2").AddComponent<AppsflyerController>();
    AppsflyerController::StartSDK();
    for (int i = 0; i < 3; ++i) mWorld.Step(0.016f);
    EXPECT_TRUE(AppsflyerController::IsStarted());
    EXPECT_EQ(mWorld.Find("AppsflyerController2"), nullptr);
    EXPECT_EQ(dispatched, (std::vector<std::string>{R"({"appsflyer_device_id":"device-77"})"}));
}

}  // namespace
}  // namespace vellmoor::analytics
