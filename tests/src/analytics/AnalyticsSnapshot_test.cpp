/*
 * Sends one analytics event through a manager to a local metrics sink and checks what the snapshot
 * hands back as JSON. The snapshot is attached before the event is sent, and two frames later both
 * the dispatched event and the resulting client call can be read. A second take of either list
 * finds it empty.
 */
#include "src/analytics/AnalyticsSnapshot.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "sdk/analytics/LocalAnalyticsClients.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/analytics/YandexAppMetrciaManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>

namespace vellmoor::analytics {
namespace {

TEST(AnalyticsSnapshot, ShowsDispatchedEventsAndSentCallsSinceTheLastTake) {
    engine::Log::SetConsole(nullptr);
    // The random suffix keeps test processes that run at the same time from sharing, and then
    // deleting, one directory.
    const auto dir = std::filesystem::temp_directory_path() / ("vellmoor_snapshot_" + std::to_string(std::random_device{}()));
    {
        // The inner block destroys the world before remove_all deletes the directory that was
        // handed to the local clients.
        engine::World world;
        world.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
        sdk::LocalAnalyticsClients::Provide(world, dir, "dev");
        YandexAppMetrciaManager metrics;
        auto& manager = world.CreateObject("GameEventsAnalyticsManager").AddComponent<GameEventsAnalyticsManager>();
        manager.SetupDI({&metrics});
        AnalyticsSnapshot::Attach(world);
        GameEventsAnalyticsManager::SendEvent__level_state(GameEventsAnalyticsManager::LevelStates::pause);
        world.Step(0.016f);
        world.Step(0.016f);

        const nlohmann::json events = AnalyticsSnapshot::TakeEvents(world);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["name"], "level_state");
        EXPECT_EQ(events[0]["params"], nlohmann::json({{"status", "pause"}}));
        EXPECT_EQ(events[0]["common"]["lifes"], "");
        const nlohmann::json sinks = AnalyticsSnapshot::TakeSinks(world);
        ASSERT_EQ(sinks["metrics"].size(), 1u);
        EXPECT_EQ(sinks["metrics"][0]["call"], "ReportEvent");
        EXPECT_EQ(sinks["metrics"][0]["properties"]["status"], "pause");
        // The manager was given the metrics sink alone, so the same event must leave no call under
        // product.
        EXPECT_TRUE(sinks["product"].empty());
        EXPECT_TRUE(AnalyticsSnapshot::TakeEvents(world).empty()) << "taken once";
        EXPECT_TRUE(AnalyticsSnapshot::TakeSinks(world)["metrics"].empty());
    }
    std::filesystem::remove_all(dir);
    engine::Log::SetConsole(stderr);
}

}  // namespace
}  // namespace vellmoor::analytics
