#include "engine/notify/FileNotifications.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

Notification reminder(const std::string& intent, DateTime fire) {
    Notification n;
    n.ChannelId = "vellmoor_channel_0";
    n.Title = "Title " + intent;
    n.Body = "Body with \"quotes\"\nand a line";
    n.SmallIcon = "icon_1";
    n.LargeIcon = "icon_0";
    n.FireLocal = fire;
    n.IntentData = intent;
    return n;
}

const DateTime EVENING = DateTime::FromParts(2024, 3, 7, 21, 30);

TEST(FileNotificationsTest, ChannelsAndScheduleSurviveARestart) {
    test::TempDir dir;
    {
        FileNotifications notifications(dir.Path());
        notifications.RegisterChannel({"vellmoor_channel_0", "Vellmoor Channel 0", "Generic notifications", 4});
        notifications.RegisterChannel({"vellmoor_channel_0", "Vellmoor Channel 0", "Generic notifications", 4});
        EXPECT_EQ(notifications.Schedule(reminder("d1_evening", EVENING)), 1);
        EXPECT_EQ(notifications.Schedule(reminder("d2_morning", EVENING + TimeSpan::FromHours(12))), 2);
        EXPECT_TRUE(notifications.IsSaved());
    }
    FileNotifications notifications(dir.Path());
    ASSERT_EQ(notifications.Channels().size(), 1u);
    EXPECT_EQ(notifications.Channels()[0].Importance, 4);
    const auto scheduled = notifications.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Body, "Body with \"quotes\"\nand a line");
    EXPECT_EQ(scheduled[1].FireLocal, EVENING + TimeSpan::FromHours(12));
    EXPECT_EQ(scheduled[1].LargeIcon, "icon_0");
    EXPECT_EQ(notifications.Schedule(reminder("d3", EVENING)), 3);  // ids keep counting

    notifications.CancelAll();
    EXPECT_TRUE(FileNotifications(dir.Path()).Scheduled().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / ("notifications.json.tmp-" + std::to_string(getpid()))));
}

TEST(FileNotificationsTest, OpeningIntentAndForegroundReceipt) {
    test::TempDir dir;
    FileNotifications notifications(dir.Path());
    EXPECT_FALSE(notifications.OpenedBy().has_value());
    notifications.Schedule(reminder("d1_evening", EVENING));
    notifications.Schedule(reminder("d2", EVENING + TimeSpan::FromDays(1)));
    notifications.SetOpenedBy("d1_evening");
    ASSERT_TRUE(notifications.OpenedBy().has_value());
    EXPECT_EQ(notifications.OpenedBy()->Title, "Title d1_evening");
    notifications.SetOpenedBy("unknown_id");
    EXPECT_EQ(notifications.OpenedBy()->IntentData, "unknown_id");
    notifications.SetOpenedBy("");
    EXPECT_FALSE(notifications.OpenedBy().has_value());

    std::vector<std::string> received;
    notifications.OnReceivedInForegroundEvent.Add(&received, &received,
                                                  [&](const Notification& n) { received.push_back(n.IntentData); });
    EXPECT_EQ(notifications.FireDue(EVENING - TimeSpan::FromMinutes(1)), 0u);
    EXPECT_EQ(notifications.FireDue(EVENING), 1u);
    EXPECT_EQ(received, std::vector<std::string>{"d1_evening"});
    EXPECT_EQ(FileNotifications(dir.Path()).Scheduled().size(), 1u);
}

TEST(FileNotificationsTest, AnUnreadableFileIsKeptAsideAndTheScheduleStartsEmpty) {
    for (const char* text : {"{not json", "[]", "{\"scheduled\": 5}"}) {
        test::TempDir dir;
        dir.Write(FileNotifications::FILE_NAME, text);
        test::LogCapture log;
        FileNotifications notifications(dir.Path());
        EXPECT_TRUE(notifications.Scheduled().empty()) << text;
        EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.corrupt")) << text;
        EXPECT_TRUE(log.Contains("[Notifications] Cannot read")) << text;
    }
    // Bad entries are skipped one by one; good ones stay.
    test::TempDir dir;
    dir.Write(FileNotifications::FILE_NAME,
              R"({"nextId": 1, "scheduled": [{"id": 4, "fireLocal": "638455986000000000", "title": "ok"},
                  {"id": 5, "fireLocal": "soon"}, 7, {"id": "x"}]})");
    FileNotifications notifications(dir.Path());
    ASSERT_EQ(notifications.Scheduled().size(), 1u);
    EXPECT_EQ(notifications.Scheduled()[0].Title, "ok");
    EXPECT_EQ(notifications.Schedule(reminder("next", EVENING)), 5);
}

// Every write is synced to the disk, so a text the file already holds is not written again, in
// this run or the next; a change still is. The atomic write replaces the file with a new inode,
// and a second link keeps the first one's number from being given out again.
TEST(FileNotificationsTest, WhatTheFileHoldsIsNotWrittenAgain) {
    test::TempDir dir;
    const auto file = dir / FileNotifications::FILE_NAME;
    const auto inode = [&file]() -> std::uint64_t {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const NotificationChannel channel{"vellmoor_channel_0", "Vellmoor Channel 0", "Generic", 4};
    std::uint64_t written = 0;
    {
        FileNotifications notifications(dir.Path());
        notifications.RegisterChannel(channel);
        written = inode();
        ASSERT_NE(written, 0u);
        std::filesystem::create_hard_link(file, dir / "held");
        notifications.CancelAll();
        notifications.RegisterChannel(channel);
        EXPECT_EQ(inode(), written);
    }
    FileNotifications restarted(dir.Path());
    restarted.RegisterChannel(channel);
    restarted.CancelAll();
    EXPECT_EQ(inode(), written);
    restarted.Schedule(reminder("d1", EVENING));
    EXPECT_NE(inode(), written);
    EXPECT_EQ(FileNotifications(dir.Path()).Scheduled().size(), 1u);
}

// A folder that refuses writes is said once, however many changes meet it, and again only after a
// write has worked in between; what was scheduled meanwhile reaches the disk with the first write
// that works.
TEST(FileNotificationsTest, ARefusedWriteKeepsTheScheduleInMemoryAndIsLoggedOnce) {
    test::TempDir dir;
    dir.Write("not-a-folder", "");
    test::LogCapture log;
    FileNotifications notifications(dir / "not-a-folder");
    notifications.RegisterChannel({"vellmoor_channel_0", "Vellmoor Channel 0", "Generic notifications", 4});
    notifications.Schedule(reminder("d1", EVENING));
    notifications.Schedule(reminder("d2", EVENING));
    EXPECT_FALSE(notifications.IsSaved());
    EXPECT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("[Notifications] cannot create"));

    std::filesystem::remove(dir / "not-a-folder");
    std::filesystem::create_directory(dir / "not-a-folder");
    notifications.Schedule(reminder("d3", EVENING));
    EXPECT_TRUE(notifications.IsSaved());
    EXPECT_TRUE(log.Contains("[Notifications] Writing"));
    EXPECT_EQ(FileNotifications(dir / "not-a-folder").Scheduled().size(), 3u);

    std::filesystem::remove_all(dir / "not-a-folder");
    dir.Write("not-a-folder", "");
    notifications.CancelAll();
    notifications.CancelAll();
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace engine
