/*
 * Tests the analytics outlets with local clients that record each call as JSON instead of sending
 * it. ProductAnalyticsQueue holds events and user properties until its client is ready and passes
 * them on during a frame, so its tests step the world before comparing. AppMetricsSink calls its
 * client directly, and YandexAppMetricaLifeCycleModule activates that client and follows
 * application pauses. The checks concern which events pass, the order of calls and the parameters
 * they carry.
 */
#include "src/analytics/ProductAnalyticsQueue.h"
#include "src/analytics/YandexAppMetricaLifeCycleModule.h"
#include "src/analytics/AppMetricsSink.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "sdk/analytics/LocalAppMetricsClient.h"
#include "sdk/analytics/LocalProductAnalyticsClient.h"
#include "src/state/GlobalGameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace vellmoor::analytics {
namespace {

using json = nlohmann::ordered_json;

/// A World with in-memory preferences and local clients whose calls are collected as JSON.
class SinkTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so the console is switched off here and restored in
    // the destructor. The clients are moved into the world only after their recorders are
    // connected, so no call goes unrecorded.
    SinkTest() {
        engine::Log::SetConsole(nullptr);
        mListener = engine::Log::AddListener([this](engine::LogLevel, std::string_view m) { mLog.emplace_back(m); });
        mWorld.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
        auto product = std::make_unique<sdk::LocalProductAnalyticsClient>();
        product->Recorder().OnCallRecordedEvent.Add(this, this, [this](const std::string& l) { mProduct.push_back(json::parse(l)); });
        mWorld.ProvideService<sdk::IProductAnalyticsClient>(std::move(product));
        auto metrics = std::make_unique<sdk::LocalAppMetricsClient>();
        metrics->Recorder().OnCallRecordedEvent.Add(this, this, [this](const std::string& l) { mMetrics.push_back(json::parse(l)); });
        mWorld.ProvideService<sdk::IAppMetricsClient>(std::move(metrics));
    }
    ~SinkTest() override {
        // The listener writes to mLog, so it has to be removed before that member is destroyed.
        engine::Log::RemoveListener(mListener);
        engine::Log::SetConsole(stderr);
    }
    // Stores the flag that decides whether this player's data goes to the product service. The
    // tests set it before they create the queue.
    void sampled(bool yes) { mWorld.Service<engine::IPrefs>().SetInt(state::GlobalGameData::SAVEDATA_CAN_SEND_AMPLITUDE, yes ? 1 : 0); }
    std::vector<std::string> calls(const std::vector<json>& records) const {
        std::vector<std::string> out;
        for (const auto& r : records) out.push_back(r["call"].get<std::string>());
        return out;
    }
    bool logged(std::string_view prefix) const {
        return std::any_of(mLog.begin(), mLog.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    engine::World mWorld;
    std::vector<json> mProduct;
    std::vector<json> mMetrics;
    std::vector<std::string> mLog;
    int mListener = 0;
};

// Parameters added to events by default. "level" and "coins" also occur in the events below with
// other values, so the output shows which side wins.
const EventParams COMMON{{"event_timestamp", std::int64_t{5}}, {"level", std::string("common")}, {"coins", 7}};

TEST_F(SinkTest, ProductQueueSendsNothingBeforeTheClientIsReadyThenEventsFirst) {
    sampled(true);
    auto& manager = mWorld.CreateObject("AMPManager").AddComponent<ProductAnalyticsQueue>();
    manager.ApiKey = "0123456789abcdef0123456789abcdef";
    ProductAnalyticsQueue::SetUserProperty("Coins", std::int64_t{3});
    manager.SendEvent(GameEventsNames::level_finish, EventParams{{"level", 2}, {"result", std::string("win")}}, COMMON);
    manager.SendEvent(GameEventsNames::shop_open, {}, COMMON);  // never sent to this service
    ProductAnalyticsQueue::IncrementUserProperty("Sessions");
    ProductAnalyticsQueue::LogRevenueEvent("pack", 0.99, 1);
    ProductAnalyticsQueue::SetOnceUserProperty("First", "Yes");
    mWorld.Step(0.016f);  // the client is initialised after this frame's processing pass
    // The items queued above are still held back; just the set-up calls have been made.
    EXPECT_EQ(calls(mProduct), (std::vector<std::string>{"SetLogging", "Initialize"}));
    mWorld.Step(0.016f);
    // Events go first, then user properties in the order they were queued, then revenue.
    // SetOnceUserProperty thus precedes LogRevenue although it was queued after it, and shop_open
    // is absent.
    EXPECT_EQ(calls(mProduct),
              (std::vector<std::string>{"SetLogging", "Initialize", "LogEvent", "SetUserProperties", "AddUserProperty",
                                        "SetOnceUserProperty", "LogRevenue"}));
    EXPECT_EQ(mProduct[2]["name"], "level_finish");
    EXPECT_EQ(mProduct[2]["properties"].dump(), R"({"level":2,"result":"win"})") << "no common parameters";
    EXPECT_TRUE(logged("AMPLITUDE INITED"));
    EXPECT_TRUE(logged("[AMPManager] SessionId:"));
    // The key must not turn up in a recorded call or a log line.
    for (const auto& r : mProduct) EXPECT_EQ(r.dump().find(manager.ApiKey), std::string::npos);
    for (const auto& l : mLog) EXPECT_EQ(l.find(manager.ApiKey), std::string::npos);
}

// Sampling holds back the data, not the client: it is initialised and logs its session even for a
// player outside the sample.
TEST_F(SinkTest, ProductQueueDropsUnsampledPlayersAndExcludedEvents) {
    sampled(false);
    auto& manager = mWorld.CreateObject("AMPManager").AddComponent<ProductAnalyticsQueue>();
    manager.SendEvent(GameEventsNames::level_start, EventParams{{"level", 1}}, COMMON);
    ProductAnalyticsQueue::SetUserProperties();
    mWorld.Step(0.016f);
    mWorld.Step(0.016f);
    EXPECT_EQ(calls(mProduct), (std::vector<std::string>{"SetLogging", "Initialize"})) << "initialised all the same";
    EXPECT_TRUE(logged("[AMPManager] SessionId:"));

    int excluded = 0;
    // Runs through the whole enum and adds 1 for each excluded name. A new event, or a change to
    // the excluded set, may require the total to be adjusted.
    for (int i = 0; i < GAME_EVENTS_NAMES_COUNT; ++i) excluded += ProductAnalyticsQueue::IsExcluded(static_cast<GameEventsNames>(i));
    EXPECT_EQ(excluded, 22);
    EXPECT_FALSE(ProductAnalyticsQueue::IsExcluded(GameEventsNames::user_props_debug));
    EXPECT_TRUE(ProductAnalyticsQueue::IsExcluded(GameEventsNames::app_revenue));
}

TEST_F(SinkTest, UserPropertiesKeepTheirKeysAndLeaveOutAnEmptyCohort) {
    sampled(true);
    mWorld.CreateObject("AMPManager").AddComponent<ProductAnalyticsQueue>();
    // Values the queue does not hold itself come from functions supplied by the caller, here with
    // fixed numbers that can be found again in the output.
    ProductAnalyticsQueue::SetAdsViewsCountSource([] { return 4; });
    ProductAnalyticsQueue::SetScreenRatioSource([] { return 2.17; });
    state::GlobalGameData::SetCoinsCount(120);
    ProductAnalyticsQueue::SetUserPropertiesOnLogin();
    ProductAnalyticsQueue::SetUserPropertiesOnLogin();  // once per run
    mWorld.Step(0.016f);
    mWorld.Step(0.016f);
    const auto names = calls(mProduct);
    ASSERT_EQ(names.back(), "SetUserProperties");
    // Two calls on login give one SetUserProperties, so the second had no effect.
    ASSERT_EQ(std::count(names.begin(), names.end(), "SetUserProperties"), 1);
    const json& props = mProduct.back()["properties"];
    std::vector<std::string> keys;
    for (auto it = props.begin(); it != props.end(); ++it) keys.push_back(it.key());
    // The ordered JSON type keeps insertion order, so this compares the order of the keys as well
    // as their names. No cohort key is among them.
    EXPECT_EQ(keys, (std::vector<std::string>{"CurrentLevel", "ADsViewsCount", "HintCount", "ScreenRatio", "MusicOn",
                                              "SoundsOn", "CurrentLives", "Version", "coins", "MainConfigVersion"}));
    EXPECT_EQ(props["ADsViewsCount"], 4);
    EXPECT_EQ(props["ScreenRatio"], 2.17);
    EXPECT_EQ(props["coins"], 120);
}

TEST_F(SinkTest, ASecondProductQueueRemovesItself) {
    auto& first = mWorld.CreateObject("AMPManager").AddComponent<ProductAnalyticsQueue>();
    auto& secondObject = mWorld.CreateObject("AMPManager2");
    secondObject.AddComponent<ProductAnalyticsQueue>();
    mWorld.Step(0.016f);
    // The first queue keeps the instance, and the later one is gone with its object after one
    // frame.
    EXPECT_EQ(ProductAnalyticsQueue::Instance(), &first);
    EXPECT_EQ(mWorld.Find("AMPManager2"), nullptr);
}

// No frame is stepped, since the sink reaches its client directly.
TEST_F(SinkTest, MetricsSinkMergesWithEventParametersWinningAndFlushesAfterKeyEvents) {
    AppMetricsSink sink;
    sink.SendEvent(GameEventsNames::level_start, EventParams{{"level", 3}, {"coins", 1}}, COMMON);
    sink.SendEvent(GameEventsNames::shop_open, {}, COMMON);
    sink.SendEvent(GameEventsNames::user_props_debug, EventParams{{"hintcount", 1}}, COMMON);
    sink.SendEvent(GameEventsNames::app_revenue,
                   EventParams{{"currency", std::string("usd")}, {"price", Decimal{1.99}}}, COMMON);
    sink.SendEvent(GameEventsNames::ab_group_main, EventParams{{"action", std::string("add")}}, COMMON);
    // level_start and ab_group_main are each followed by a flush of the buffer, shop_open is
    // reported without one, user_props_debug is not sent at all, and app_revenue becomes a revenue
    // call.
    EXPECT_EQ(calls(mMetrics), (std::vector<std::string>{"ReportEvent", "SendEventsBuffer", "ReportEvent",
                                                         "ReportRevenue", "ReportEvent", "SendEventsBuffer"}));
    // The event's own level 3 and coins 1 win over "common" and 7, and come first; the common
    // parameters fill in what is missing, here the timestamp.
    EXPECT_EQ(mMetrics[0]["properties"].dump(), R"({"level":3,"coins":1,"event_timestamp":5})");
    EXPECT_EQ(mMetrics[2]["properties"].dump(), R"({"event_timestamp":5,"level":"common","coins":7})");
    EXPECT_EQ(mMetrics[3]["price"], 1.99);
    EXPECT_EQ(mMetrics[3]["currency"], "usd");
}

TEST_F(SinkTest, LifecycleActivatesOnceAndFollowsPauses) {
    // A stored application version marks a run that is not the first after installation, so the
    // activation is flagged as an update.
    mWorld.Service<engine::IPrefs>().SetString(state::GlobalGameData::SAVEDATA_APP_VER, "1.0");  // not an install run
    auto& module = mWorld.CreateObject("Metrica").AddComponent<YandexAppMetricaLifeCycleModule>();
    // These fields are set after the component is added and still take effect, because activation
    // waits for the first frame.
    module.ApiKey = "metrics-key-123";
    module.CrashReporting = true;
    mWorld.CreateObject("Metrica2").AddComponent<YandexAppMetricaLifeCycleModule>();
    mWorld.Step(0.016f);
    mWorld.SetApplicationPause(true);
    mWorld.SetApplicationPause(false);
    // One Activate although two modules were created: the second removes itself without
    // activating. Each pause then adds one PauseSession and one ResumeSession.
    EXPECT_EQ(calls(mMetrics), (std::vector<std::string>{"Activate", "ResumeSession", "PauseSession", "ResumeSession"}));
    EXPECT_EQ(mMetrics[0]["first_activation_as_update"], true);
    EXPECT_EQ(mMetrics[0]["crash_reporting"], true);
    EXPECT_EQ(mMetrics[0].dump().find(module.ApiKey), std::string::npos);
    EXPECT_TRUE(logged("[YandexAppMetricaManager::SetupMetrica] isInstallSession:false"));
    EXPECT_EQ(mWorld.Find("Metrica2"), nullptr);
}

}  // namespace
}  // namespace vellmoor::analytics
