/*
 * Exercises the game event manager from the static send calls to the sinks. An event is queued
 * together with the common parameters of that moment and is handed to the sinks, in the order they
 * were given, on a later frame. The first frame belongs to the start-up, so a fresh manager needs
 * two steps before anything arrives. The tests compare the parameters as JSON text, which also
 * fixes their order and types, and cover the held queue, the log lines and sends from several
 * threads.
 */
#include "src/analytics/GameEventsAnalyticsManager.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "src/state/GlobalGameData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace vellmoor::analytics {
namespace {

using M = GameEventsAnalyticsManager;

// One delivery as a sink saw it. The parameters are kept as JSON text for exact comparison, while
// the common ones stay an object so that a test can also ask whether a key is present.
struct Received {
    std::string Sink;
    GameEventsNames Name;
    std::string Params;
    EventParams Common;
};

// Appends each delivery to a list that belongs to the test. Several sinks can share one list,
// which is how the order between sinks becomes visible.
class RecordingSink final : public IGameEventsAnalytics {
public:
    RecordingSink(std::string name, std::vector<Received>& out) : mName(std::move(name)), mOut(out) {}
    void SendEvent(GameEventsNames eventName, const EventParams& parameters, const EventParams& common) override {
        mOut.push_back({mName, eventName, parameters.ToJson(), common});
    }

private:
    std::string mName;
    std::vector<Received>& mOut;
};

// Builds a manager with two sinks that write to the same list. No frame is stepped here, so each
// test starts before the manager's start-up frame. mReceived is declared ahead of the sinks
// because they hold a reference to it, so it is built before them and destroyed after them.
class GameEventsTest : public ::testing::Test {
protected:
    // The manual clock makes the time stamps predictable: 1766500000.25 seconds appears in the
    // events as 1766500000250 milliseconds.
    GameEventsTest()
        : mWorld(std::make_unique<engine::ManualClock>(engine::DateTime::FromUnixSeconds(1'766'500'000.25))),
          mFirst("first", mReceived), mSecond("second", mReceived) {
        engine::Log::SetConsole(nullptr);
        mListener = engine::Log::AddListener([this](engine::LogLevel, std::string_view m) { mLog.emplace_back(m); });
        mWorld.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
        mManager = &mWorld.CreateObject("GameEventsAnalyticsManager").AddComponent<M>();
        mManager->SetupDI({&mFirst, &mSecond});
    }
    ~GameEventsTest() override {
        // The listener captures this and the log is global, so it has to be removed before the
        // fixture goes away.
        engine::Log::RemoveListener(mListener);
        engine::Log::SetConsole(stderr);
    }
    /// Runs the start-up frame and the dispatching one; returns what the first sink received.
    std::vector<Received> dispatched() {
        // On a new manager the first step is the start-up frame and the second one dispatches. On
        // later calls the manager is already running, and two steps are still enough. The list is
        // not cleared here, so a caller that wants new events alone must clear mReceived first.
        mWorld.Step(0.016f);
        mWorld.Step(0.016f);
        std::vector<Received> first;
        for (auto& r : mReceived) {
            // Both sinks receive the same events, so keeping one sink's share gives one entry per
            // event.
            if (r.Sink == "first") first.push_back(r);
        }
        return first;
    }

    engine::World mWorld;
    std::vector<Received> mReceived;
    RecordingSink mFirst;
    RecordingSink mSecond;
    M* mManager = nullptr;
    std::vector<std::string> mLog;
    int mListener = 0;
};

// One send call with the event it should produce. Params is compared as a whole string, so a moved
// key or a number sent as text fails the case.
struct CatalogueCase {
    const char* Label;
    std::function<void()> Send;
    GameEventsNames Name;
    const char* Params;  // as sent, or nullptr when nothing is queued
};

TEST_F(GameEventsTest, EveryEventCarriesItsParametersInOrderWithTheirTypes) {
    using R = M::VideoAdsAvailableResultTypes;
    // Most text values are sent in lower case, but the receipt number keeps its case: AbC123 stays
    // as it is while the error code E42 becomes e42. Coins of -1 leave out coins_earned, whereas 0
    // is sent as 0. A rewarded failure of not_available is reported as no_fill, while success and
    // min_interval_rewarded queue nothing. The locale parts sr, RS and Latn are joined as
    // sr_latn_rs, with the script before the region.
    const std::vector<CatalogueCase> cases = {
        {"available", [] { M::SendEvent__video_ads_available("Rewarded", "Hint_Booster", 7, R::no_internet, false); },
         GameEventsNames::video_ads_available,
         R"({"ad_type":"rewarded","placement":"hint_booster","level":7,"result":"no_internet","connection":false})"},
        {"started", [] { M::SendEvent__video_ads_started("Interstitial", "P", 2, M::VideoAdsStartedResult::start, true); },
         GameEventsNames::video_ads_started,
         R"({"ad_type":"interstitial","placement":"p","level":2,"result":"start","connection":true})"},
        {"watch without coins", [] { M::SendEvent__video_ads_watch("Rewarded", "P", 3, "Watched", true, -1); },
         GameEventsNames::video_ads_watch,
         R"({"ad_type":"rewarded","placement":"p","level":3,"result":"watched","connection":true})"},
        {"watch with zero coins", [] { M::SendEvent__video_ads_watch("Rewarded", "P", 3, "Clicked", true, 0); },
         GameEventsNames::video_ads_watch,
         R"({"ad_type":"rewarded","placement":"p","level":3,"result":"clicked","connection":true,"coins_earned":0})"},
        {"rewarded fail no fill", [] { M::SendEvent__ad_rewarded_fail("P", R::not_available, "E42"); },
         GameEventsNames::ad_rewarded_fail, R"({"placement":"p","fail_reason":"no_fill","error_code":"e42"})"},
        {"rewarded fail success", [] { M::SendEvent__ad_rewarded_fail("P", R::success); }, GameEventsNames::ad_rewarded_fail,
         nullptr},
        {"rewarded fail interval", [] { M::SendEvent__ad_rewarded_fail("P", R::min_interval_rewarded); },
         GameEventsNames::ad_rewarded_fail, nullptr},
        {"interstitial fail", [] { M::SendEvent__ad_interstitial_fail(R::no_internet); },
         GameEventsNames::ad_interstitial_fail, R"({"fail_reason":"no_internet"})"},
        {"purchase completed keeps the receipt",
         [] { M::SendEvent__inapp_purchase_completed("Pack_1", "USD", 0.99f, "AbC123", "Shop", 1); },
         GameEventsNames::inapp_purchase_completed,
         R"({"product_id":"pack_1","currency":"usd","price":0.99,"receipt_number":"AbC123","screen_name":"shop","quantity":1})"},
        {"purchase failed", [] { M::SendEvent__inapp_purchase_failed("P", "EUR", 2.5f, "S", 2, "Busy"); },
         GameEventsNames::inapp_purchase_failed,
         R"({"product_id":"p","currency":"eur","price":2.5,"screen_name":"s","quantity":2,"fail_reason":"busy"})"},
        {"rate us without stars", [] { M::SendEvent__rate_us(12, M::RateUsAnswer::no, 0, true); }, GameEventsNames::rate_us,
         R"({"show_reason":"level 12 finished","answer":"no","stars":"","is_native_popup":true})"},
        {"rate us with stars", [] { M::SendEvent__rate_us(3, M::RateUsAnswer::stars, 4, false); }, GameEventsNames::rate_us,
         R"({"show_reason":"level 3 finished","answer":"stars","stars":"4","is_native_popup":false})"},
        {"level start", [] { M::SendEvent__level_start(5, "Kitchen", 2, "bomb", 180); }, GameEventsNames::level_start,
         R"({"level":5,"scene":"kitchen","layout":2,"mode":"bomb","time":180})"},
        {"pushchecker without id", [] { M::SendEvent__game_entered_pushchecker("", 3); },
         GameEventsNames::game_entered_pushchecker, "{}"},
        {"pushchecker", [] { M::SendEvent__game_entered_pushchecker("Push_2", 3); },
         GameEventsNames::game_entered_pushchecker, R"({"clicked_push_id":"push_2","showed_pushes_count":3})"},
        {"game started", [] { M::SendEvent__game_started({"sr", "RS", "Latn"}, "Lang_SR"); }, GameEventsNames::game_started,
         R"({"device_lang":"sr_latn_rs","selected_lang":"lang_sr"})"},
        {"session", [] { M::SendEvent__session(0, 4); }, GameEventsNames::session,
         R"({"fps":"0 - 10 fps","levels_completed":4})"},
        {"ab group", [] { M::SendEvent__ab_group_main(M::ABGroupActionTypes::Remove, "RatePopup_group:B"); },
         GameEventsNames::ab_group_main, R"({"action":"remove","ab_group_main_name":"ratepopup_group:b"})"},
        {"revenue", [] { M::SendEvent_app_revenue("USD", Decimal{1.5}); }, GameEventsNames::app_revenue,
         R"({"currency":"usd","price":1.5})"},
        {"user props", [] { M::SendEvent_user_props_debug(9, 2, 3, 2.17, true, false, 5, "1.2.0", ""); },
         GameEventsNames::user_props_debug,
         R"({"currentlevel":9,"adsviewscount":2,"hintcount":3,"screenratio":2.17,"musicon":true,"soundson":false,"currentlives":5,"version":"1.2.0"})"},
        {"increase currency", [] { M::SendEvent__game_increase_currency("Victory_X3", 40); },
         GameEventsNames::game_increase_currency, R"({"item_name":"victory_x3","coins_plus":40})"},
        {"popup", [] { M::SendEvent__popup_show(M::PopupShowTypes::watch_ad_to_end, M::PopupShowStatus::accept); },
         GameEventsNames::popup_show, R"({"type":"watch_ad_to_end","status":"accept"})"},
    };
    for (const auto& c : cases) {
        // All cases share one manager and one list, so results of the previous case have to go
        // before the next one is counted.
        mReceived.clear();
        c.Send();
        const auto got = dispatched();
        // A null Params means that the call must queue nothing. The loop then moves on, because
        // there is no entry to compare.
        if (c.Params == nullptr) {
            EXPECT_TRUE(got.empty()) << c.Label;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.Label;
        EXPECT_EQ(got[0].Name, c.Name) << c.Label;
        EXPECT_EQ(got[0].Params, c.Params) << c.Label;
    }
}

TEST_F(GameEventsTest, LevelFinishAddsWinScoresRescuesAndNumberedTopWrongTaps) {
    using Res = M::LevelFinishResultTypes;
    using Why = M::LevelFinishReasonTypes;
    using Save = M::LevelFinishVideAdsLevelSaveTypes;
    // A win reports the scores 1200 and the coins 55. The wrong taps are numbered by their place
    // in the list, so Clock with 3 taps becomes top1 and Vase with 1 becomes top2.
    M::SendEvent__level_finish(4, Res::win, 95, 100, 1, 3, "Attic", "standart", 1, Why::win, Save::bomb,
                               {{"Clock", 3}, {"Vase", 1}}, 1200, 55);
    // A restart is given 900 and 10 as well, but neither scores nor coins_earned may appear for
    // it. With no wrong taps the numbered keys are absent too, and the combined rescue is written
    // as time_up/bomb.
    M::SendEvent__level_finish(4, Res::restart, 30, 40, 0, 0, "Attic", "bomb", 1, Why::restart, Save::time_up_and_bomb,
                               {}, 900, 10);
    const auto got = dispatched();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Params,
              R"({"level":4,"result":"win","time":95,"progress":100,"hints_find":1,"wrong_image_rate":3,)"
              R"("scene":"attic","mode":"standart","layout":1,"reason":"win","scores":1200,"coins_earned":55,)"
              R"("video_ads_level_save":"bomb","top1_wrong_image_tap":"clock","top1_wrong_image_tap_count":3,)"
              R"("top2_wrong_image_tap":"vase","top2_wrong_image_tap_count":1})");
    EXPECT_EQ(got[1].Params,
              R"({"level":4,"result":"restart","time":30,"progress":40,"hints_find":0,"wrong_image_rate":0,)"
              R"("scene":"attic","mode":"bomb","layout":1,"reason":"restart","video_ads_level_save":"time_up/bomb"})");
}

TEST_F(GameEventsTest, FpsBucketsCoverTheirEdges) {
    // The upper edge belongs to the lower bucket: 10 is still in 0 - 10 and 11 is the first value
    // in 10 - 20. Rates above 100 stay in the last bucket, as 240 shows.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0 - 10 fps"},   {10, "0 - 10 fps"},   {11, "10 - 20 fps"}, {50, "40 - 50 fps"}, {51, "50 - 60 fps"},
        {60, "50 - 60 fps"}, {61, "60 - 70 fps"}, {90, "80 - 90 fps"}, {91, "90 - 100 fps"}, {240, "90 - 100 fps"},
    };
    for (const auto& [fps, label] : cases) EXPECT_EQ(M::FpsBucketLabel(fps), label) << fps;
}

TEST_F(GameEventsTest, CommonParametersDescribeThePlayerWhenQueued) {
    // This event is queued before the state below is set, and both are dispatched together. It
    // must still show coins of -1 and no lives, which proves that the common parameters are read
    // when an event is queued and not when it is sent.
    M::SendEvent__shop_open();  // lives not loaded yet, no level played yet
    mWorld.Service<engine::IPrefs>().SetInt("savedata_gameplay_showed", 1);
    mWorld.Service<engine::IPrefs>().SetInt(state::GlobalGameData::SAVEDATA_LEVEL, 6);
    state::GlobalGameData::SetLifeCount(3);
    state::GlobalGameData::SetCoinsCount(250);
    // Queued after the changes, so this event carries level 6, 3 lives and 250 coins. Level and
    // lives are sent as text, coins as a number.
    M::SendEvent__shop_close();
    const auto got = dispatched();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Common.ToJson(),
              R"({"event_timestamp":1766500000250,"level_number":"","level_id":"","lifes":"","coins":-1})");
    EXPECT_EQ(got[1].Common.ToJson(),
              R"({"event_timestamp":1766500000250,"level_number":"6","level_id":"","lifes":"3","coins":250})");
    // The key is left out altogether here, unlike level_id, which is present with an empty value.
    EXPECT_FALSE(got[0].Common.Contains("ab_group_main")) << "absent while there are no cohort groups";
}

TEST_F(GameEventsTest, DispatchesOncePerFrameToEverySinkInOrderAfterTheStartUpFrame) {
    M::SendEvent__shop_open();
    M::SendEvent__game_complete_step("Clock", 2);
    EXPECT_FALSE(mManager->IsInited());
    mWorld.Step(0.016f);  // start-up frame: the init task waits for the next one
    EXPECT_TRUE(mReceived.empty());
    mWorld.Step(0.016f);
    // Two events for two sinks make four deliveries, all within the one dispatching frame.
    ASSERT_EQ(mReceived.size(), 4u);
    const std::vector<std::pair<std::string, GameEventsNames>> order = {
        {"first", GameEventsNames::shop_open},
        {"second", GameEventsNames::shop_open},
        {"first", GameEventsNames::game_complete_step},
        {"second", GameEventsNames::game_complete_step},
    };
    // An event goes to both sinks before the next event begins, so the list alternates between
    // first and second.
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(mReceived[i].Sink, order[i].first) << i;
        EXPECT_EQ(mReceived[i].Name, order[i].second) << i;
    }
    // Both events were queued at the same clock time and with the same player state, so the common
    // parameters of the first delivery also fit the log line of the second event.
    const std::string common = mReceived[0].Common.ToJson();
    EXPECT_NE(std::find(mLog.begin(), mLog.end(),
                        "[GameEventsAnalyticsManager::SendEvent] {\"EventName\":\"shop_open\",\"Params\":,"
                        "\"AdditionalParams\":" + common + "}"),
              mLog.end());
    EXPECT_NE(std::find(mLog.begin(), mLog.end(),
                        "[GameEventsAnalyticsManager::SendEvent] {\"EventName\":\"game_complete_step\",\"Params\":"
                        "{\"step_name\":\"clock\",\"step_number\":2},\"AdditionalParams\":" + common + "}"),
              mLog.end());
}

// Uses its own world instead of the fixture, because the fixture already creates a manager with
// sinks and this test needs the time before either exists.
TEST(GameEventsManager, HoldsEventsUntilSinksAreSetAndDropsThemWithoutAManager) {
    engine::Log::SetConsole(nullptr);
    engine::World world;
    world.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
    // The count of 1 further down shows that this event was not kept for the manager created
    // afterwards.
    M::SendEvent__shop_open();  // no manager: dropped
    auto& manager = world.CreateObject("m").AddComponent<M>();
    EXPECT_EQ(M::Instance(), &manager);
    M::SendEvent__shop_close();
    world.Step(0.016f);
    world.Step(0.016f);
    // Two frames would be enough to dispatch if sinks had been set, so the event is still queued
    // for want of them alone.
    EXPECT_EQ(manager.QueuedCount(), 1u) << "waits for its sinks";
    std::vector<Received> received;
    RecordingSink sink("only", received);
    manager.SetupDI({&sink});
    // The start-up frame has already passed, so a single step after SetupDI delivers the waiting
    // event.
    world.Step(0.016f);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Name, GameEventsNames::shop_close);
    engine::Log::SetConsole(stderr);
}

TEST_F(GameEventsTest, QueueFilledFromSeveralThreadsLosesAndReordersNothing) {
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 2000;
    // The start-up frame is run first, so the steps in the loop below can dispatch while the
    // threads are still sending.
    mWorld.Step(0.016f);
    std::vector<std::thread> threads;
    std::atomic<int> running{THREADS};
    for (int t = 0; t < THREADS; ++t) {
        // The index is captured by value because the loop changes it while the thread runs. The
        // counter is shared by reference and is atomic, since the threads lower it while the main
        // thread reads it.
        threads.emplace_back([t, &running] {
            for (int i = 0; i < PER_THREAD; ++i) M::SendEvent__game_complete_step(fmt::format("t{}", t), i);
            // Lowered after the thread's last send, so when the main loop sees 0 all events have
            // been queued.
            --running;
        });
    }
    while (running > 0) mWorld.Step(0.016f);  // frames dispatch while the threads fill
    for (auto& thread : threads) thread.join();
    // Events queued after the loop's last dispatch are still waiting, and this extra frame
    // delivers them.
    mWorld.Step(0.016f);
    std::map<std::string, std::vector<int>> perThread;
    for (const auto& r : mReceived) {
        if (r.Sink == "first") {
            const auto number = r.Params.find("step_number\":");
            // The text begins with {"step_name":"t0", so the two characters at position 14 are the
            // thread's name, which holds while THREADS is at most 10. The search text is 13
            // characters long, so adding 13 lands on the first digit, and stoi stops at the
            // closing brace.
            perThread[r.Params.substr(14, 2)].push_back(std::stoi(r.Params.substr(number + 13)));
        }
    }
    ASSERT_EQ(perThread.size(), static_cast<std::size_t>(THREADS));
    for (const auto& [thread, steps] : perThread) {
        // The full count shows that nothing was lost, and step i at position i shows that each
        // thread's own order was kept. How the threads interleave is left open.
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(PER_THREAD)) << thread;
        for (int i = 0; i < PER_THREAD; ++i) ASSERT_EQ(steps[static_cast<std::size_t>(i)], i) << thread;
    }
}

}  // namespace
}  // namespace vellmoor::analytics
