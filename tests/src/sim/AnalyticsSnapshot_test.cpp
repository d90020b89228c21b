/*
 * Follows one analytics event from a component to the snapshot that a script can query and dump.
 * The composition provides the local clients, sets up the events manager with a metrics sink,
 * attaches the snapshot and finally adds a component that sends a pause event when it starts. The
 * script checks the event with expect lines and then dumps twice, which shows that reading leaves
 * the records in place and dumping consumes them.
 */
#include "src/sim/AnalyticsSnapshot.h"

#include "engine/backend/headless/SimHarness.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "sdk/analytics/LocalAnalyticsClients.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/analytics/AppMetricsSink.h"
#include "src/app/GameIdentity.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>
#include <sstream>

namespace vellmoor::analytics {
namespace {

using nlohmann::json;

// Sends one event when it starts, as a game screen would.
class PauseReporter final : public engine::Component {
public:
    void Start() override { GameEventsAnalyticsManager::SendEvent__level_state(GameEventsAnalyticsManager::LevelStates::pause); }
};

TEST(AnalyticsSnapshot, DumpsShowWhatWasDispatchedAndSentSinceThePreviousDump) {
    engine::Log::SetConsole(nullptr);
    // The random suffix keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("vellmoor_snapshot_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    // The manager is given a plain pointer to this sink, so it is declared before the registry and
    // the harness and outlives both.
    AppMetricsSink metrics;
    engine::SimRegistry registry;
    registry.SetComposition([&metrics](engine::World& world, const engine::LaunchSettings& launch) {
        sdk::LocalAnalyticsClients::Provide(world, launch.DataFolder, "dev");
        world.CreateObject("GameEventsAnalyticsManager").AddComponent<GameEventsAnalyticsManager>().SetupDI({&metrics});
        // The snapshot is attached before the reporter is created, so it is in place when the
        // event is sent.
        sim::AnalyticsSnapshot::Attach(world);
        world.CreateObject("Pause").AddComponent<PauseReporter>();
    });
    sim::AnalyticsSnapshot::Register(registry);
    engine::SimOptions options;
    options.Identity = app::GameIdentity::Get();
    options.DataFolder = dir;
    options.Package = VELLMOOR_SOURCE_DIR "/assets";
    std::ostringstream out;
    std::ostringstream errors;
    {
        // The inner scope ends the harness before its data folder is removed at the end of the
        // test.
        engine::SimHarness harness(registry, options);
        std::istringstream script(
            "start\n"
            "frames 2\n"
            "expect events[0].name == level_state\n"
            "expect sinks.metrics[0].properties.status == pause\n"
            "dump first\n"
            "dump second\n");
        // A failed expect line gives a result other than 0, and its message then appears in the
        // test output.
        ASSERT_EQ(harness.RunScript(script, "t.sim", out, errors), 0) << errors.str();
    }
    std::istringstream lines(out.str());
    std::string first;
    std::string second;
    // Each dump is one line of JSON, so two reads separate the first dump from the second.
    std::getline(lines, first);
    std::getline(lines, second);
    const json a = json::parse(first);
    // An assertion rather than an expectation, because the lines below index the first element.
    ASSERT_EQ(a["events"].size(), 1u) << "an expect does not consume them";
    EXPECT_EQ(a["events"][0]["params"], json({{"status", "pause"}}));
    EXPECT_EQ(a["events"][0]["common"]["lifes"], "");
    EXPECT_EQ(a["sinks"]["metrics"][0]["call"], "ReportEvent");
    // Only the metrics sink was handed to the manager, so the product list has nothing to show.
    EXPECT_TRUE(a["sinks"]["product"].empty());
    const json b = json::parse(second);
    EXPECT_TRUE(b["events"].empty()) << "a dump does";
    EXPECT_TRUE(b["sinks"]["metrics"].empty());
    std::filesystem::remove_all(dir);
    engine::Log::SetConsole(stderr);
}

}  // namespace
}  // namespace vellmoor::analytics
