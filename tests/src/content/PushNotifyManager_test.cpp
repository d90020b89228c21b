/*
 * Drives the reminder manager through losing and regaining application focus under a controlled
 * clock. make() builds a world from a JSON plan, leave() makes the manager store the local time
 * and schedule the plan's reminders, and comeBack() moves the clock before focus returns, so the
 * manager can count what fired meanwhile and cancel the rest. What it scheduled is read from the
 * in-memory notification service, and what it reported from the analytics event that the fixture
 * records. make() has to come first, since it sets the pointers the other helpers use.
 */
#include "src/content/PushNotifyManager.h"

#include "engine/notify/MemoryNotifications.h"
#include "engine/prefs/MemoryPrefs.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/DesktopReminderCenter.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/ClockedWorld.h"
#include "tests/src/support/ScriptedAdsProvider.h"
#include "tests/src/support/TestResources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vellmoor::content {
namespace {

using engine::DateTime;

// Builds one plan entry as JSON. The id is pasted in unescaped, so it must not contain quotes or
// backslashes.
std::string reminder(const std::string& id, int hour, int minute) {
    return "{\"ID\":\"" + id + "\",\"TitleText\":\"key_push_title\",\"DescriptionText\":\"key_push_body\"," +
           "\"StartTimeHour\":" + std::to_string(hour) + ",\"StartTimeMinutes\":" + std::to_string(minute) + "}";
}

// Left at a local time (the device two hours ahead of UTC).
class PushNotifyManagerTest : public ::testing::Test {
protected:
    static constexpr int OFFSET_HOURS = 2;

    void make(const std::string& planJson, DateTime leftLocal, bool withNotifications = true) {
        // Assignment alone would construct the new world before destroying the old one, so the old
        // one is released first.
        world.reset();  // one World at a time
        // The clock takes UTC: leaving at 20:55:30 local starts it at 18:55:30.
        world = std::make_unique<test::ClockedWorld>(leftLocal - engine::TimeSpan::FromHours(OFFSET_HOURS),
                                                      engine::TimeSpan::FromHours(OFFSET_HOURS));
        auto& w = world->World;
        auto resources = std::make_unique<test::TestResources>(test::ContentFixtures());
        resources->Texts["pushNotifiesSets"] = planJson;
        w.ProvideService<engine::IResources>(std::move(resources));
        w.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
        if (withNotifications) {
            auto n = std::make_unique<engine::MemoryNotifications>();
            // The world owns the service. This pointer is good only until the next make() destroys
            // that world, and stays null in a fixture that never asked for notifications.
            notifications = n.get();
            w.ProvideService<engine::INotifications>(std::move(n));
        }
        state::GlobalGameData::SetLevel(12);
        auto& events = w.CreateObject("GameEventsAnalyticsManager").AddComponent<analytics::GameEventsAnalyticsManager>();
        events.SetupDI({});
        // Other analytics events are ignored, so the size of reports is the number of push-checker
        // events.
        events.OnEventDispatchedEvent.Add(this, this, [this](const analytics::EventData& e) {
            if (e.EventName == analytics::GameEventsNames::game_entered_pushchecker) reports.push_back(e.Parameters.ToJson());
        });
        manager = &w.CreateObject("PushNotifyManager").AddComponent<PushNotifyManager>();
        world->Frames(3);
    }
    std::vector<DateTime> scheduledTimes() const {
        std::vector<DateTime> out;
        for (const auto& n : notifications->Scheduled()) out.push_back(n.FireLocal);
        return out;
    }
    void leave() { world->World.SetApplicationFocus(false); }
    void comeBack(double hoursLater) {
        // Time has to pass before focus returns, because the manager works out the fired reminders
        // at that moment.
        world->Clock().Advance(engine::TimeSpan::FromHours(hoursLater));
        world->World.SetApplicationFocus(true);
        world->Frames(2);
    }

    std::unique_ptr<test::ClockedWorld> world;
    engine::MemoryNotifications* notifications = nullptr;
    PushNotifyManager* manager = nullptr;
    std::vector<std::string> reports;
};

// DayList1 is the day of leaving, DayList2 the next day, DayList3 the one after. Leaving at
// 20:55:30 with a ten-minute minimum drops "a" (21:00 is 4.5 minutes away) and "c" (20:55 has
// passed) but keeps "b" (34.5 minutes). "d" and "e" have the same times of day as the dropped
// ones, yet stay because they fall on the 24th.
TEST_F(PushNotifyManagerTest, DayZeroNeedsALaterTimeOfDayAndEveryDayTheMinimumMinutes) {
    make("{\"MinMinutesToPushNotify\":10,\"DayList1\":[" + reminder("a", 21, 0) + "," + reminder("b", 21, 30) + "," +
             reminder("c", 20, 55) + "],\"DayList2\":[" + reminder("d", 20, 55) + "," + reminder("e", 21, 0) +
             "],\"DayList3\":[" + reminder("f", 9, 0) + "]}",
         DateTime::FromParts(2026, 12, 23, 20, 55, 30));
    leave();
    const std::vector<DateTime> expected = {DateTime::FromParts(2026, 12, 23, 21, 30),
                                            DateTime::FromParts(2026, 12, 24, 20, 55),
                                            DateTime::FromParts(2026, 12, 24, 21, 0),
                                            DateTime::FromParts(2026, 12, 25, 9, 0)};
    EXPECT_EQ(scheduledTimes(), expected);
    for (const auto& n : notifications->Scheduled()) {
        EXPECT_EQ(n.ChannelId, DesktopReminderCenter::CHANNEL_ID);
        EXPECT_EQ(n.SmallIcon, "icon_1");
        EXPECT_EQ(n.LargeIcon, "icon_0");
        EXPECT_EQ(n.Title, "Come back");
        // make() set level 12, and the body text uses that number twice.
        EXPECT_EQ(n.Body, "Level 12 awaits; 12 is yours");
    }
    // The plan's ID travels with the notification, which is how a return can name the reminder
    // that opened the game.
    EXPECT_EQ(notifications->Scheduled().front().IntentData, "b");
    ASSERT_EQ(notifications->Channels().size(), 1u);
    EXPECT_EQ(notifications->Channels()[0].Name, "Vellmoor Channel 0");
    EXPECT_EQ(notifications->Channels()[0].Description, "Generic notifications");
    EXPECT_EQ(notifications->Channels()[0].Importance, 4);
}

TEST_F(PushNotifyManagerTest, ALaterDaysReminderFiresAtItsTimeWhateverTheTimeOfLeaving) {
    const std::string plan = "{\"DayList3\":[" + reminder("f", 9, 0) + "]}";
    // Days are counted by calendar date, not in blocks of 24 hours: leaving at 0:10 or at 23:10 on
    // the 23rd both give the 25th at 9:00.
    for (int hour : {0, 8, 23}) {
        make(plan, DateTime::FromParts(2026, 12, 23, hour, 10));
        leave();
        EXPECT_EQ(scheduledTimes(), std::vector<DateTime>{DateTime::FromParts(2026, 12, 25, 9, 0)}) << hour;
    }
}

// Leaving on 7 March at 10:00 puts the reminders at noon on the 7th, 8th and 9th. Coming back 27
// hours later, on the 8th at 13:00, finds two fired and one still pending.
TEST_F(PushNotifyManagerTest, TheReturnCountsTheRemindersThatFiredMeanwhileAndCancelsThem) {
    make("{\"DayList1\":[" + reminder("a", 12, 0) + "],\"DayList2\":[" + reminder("b", 12, 0) + "],\"DayList3\":[" +
             reminder("c", 12, 0) + "]}",
         DateTime::FromParts(2024, 3, 7, 10, 0));
    // Drops anything reported during start-up, so that the single report expected below belongs to
    // the return.
    reports.clear();
    leave();
    EXPECT_EQ(world->World.Service<engine::IPrefs>().GetString(PushNotifyManager::SAVE_LAST_UNFOCUSED_DATE),
              "2024;3;7;10;0");
    EXPECT_EQ(notifications->Scheduled().size(), 3u);
    comeBack(27.0);
    EXPECT_EQ(manager->ShowedPushesCount(), 2);
    EXPECT_TRUE(notifications->Scheduled().empty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("\"clicked_push_id\":\"none\""), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("\"showed_pushes_count\":2"), std::string::npos) << reports[0];
}

TEST_F(PushNotifyManagerTest, TheStoredFocusLossTimeSurvivesAColdStartAndNamesTheOpeningReminder) {
    const std::string plan = "{\"DayList2\":[" + reminder("r7", 9, 30) + "]}";
    make(plan, DateTime::FromParts(2026, 12, 23, 21, 5));
    // No leave() here: the date is written straight to the prefs, as if an earlier run had stored
    // it. DayList2 counted from the 22nd gives the 23rd at 9:30, which is before the current
    // 21:05, so one reminder counts as shown.
    world->World.Service<engine::IPrefs>().SetString(PushNotifyManager::SAVE_LAST_UNFOCUSED_DATE, "2026;12;22;21;5");
    notifications->SetOpenedBy("r7");
    engine::test::LogCapture log;
    comeBack(0.0);
    EXPECT_EQ(manager->ShowedPushesCount(), 1);
    EXPECT_TRUE(log.Has("[PushNotifyManager] clickedPush:r7; showed pushes cnt:1"));
}

TEST_F(PushNotifyManagerTest, AFocusLossToAnAdvertIsCancelledOnReturnButNotReported) {
    make("{\"DayList2\":[" + reminder("a", 12, 0) + "]}", DateTime::FromParts(2026, 12, 23, 10, 0));
    // The factory is set before the AdsManager is created, so that its adverts come from the
    // scripted provider.
    ads::AdsManager::SetProviderFactory([](engine::GameObject& o) -> ads::IAdsProvider& {
        return o.AddComponent<test::ScriptedAdsProvider>();
    });
    world->World.CreateObject("AdsManager").AddComponent<ads::AdsManager>();
    world->Frames(2);
    ads::AdsManager::ShowAd(ads::PlacementId::game_restart);
    // Without an advert showing, the rest would only exercise an ordinary return.
    ASSERT_TRUE(ads::AdsManager::NowShow());
    reports.clear();
    leave();
    EXPECT_FALSE(notifications->Scheduled().empty());
    // Thirty hours lead to the 24th at 16:00, past the noon reminder, so the missing report is due
    // to the advert and not to a lack of fired reminders.
    comeBack(30.0);
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(PushNotifyManagerTest, WithoutTheNotificationServiceFocusChangesDoNothing) {
    make("{\"DayList2\":[" + reminder("a", 12, 0) + "]}", DateTime::FromParts(2026, 12, 23, 10, 0), false);
    EXPECT_FALSE(manager->NotifyCenterInited());
    leave();
    // Not even the time of leaving is stored, so a later return has nothing to count from.
    EXPECT_FALSE(world->World.Service<engine::IPrefs>().HasKey(PushNotifyManager::SAVE_LAST_UNFOCUSED_DATE));
}

TEST(PushNotifyManagerDates, TheStoredFormatHasNoLeadingZerosAndMalformedTextIsRefused) {
    EXPECT_EQ(PushNotifyManager::FormatUnfocusedDate(DateTime::FromParts(2024, 3, 7, 21, 5)), "2024;3;7;21;5");
    EXPECT_EQ(PushNotifyManager::ParseUnfocusedDate("2024;3;7;21;5"), DateTime::FromParts(2024, 3, 7, 21, 5));
    // The refused texts are, in order: empty, one field short, one field too many, month 13,
    // letters, and hour 24.
    for (const char* bad : {"", "2024;3;7;21", "2024;3;7;21;5;1", "2024;13;7;21;5", "a;b;c;d;e", "2024;3;7;24;0"}) {
        EXPECT_FALSE(PushNotifyManager::ParseUnfocusedDate(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace vellmoor::content
