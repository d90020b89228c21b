/*
 * Runs the real ads manager, connectivity checker and reminder manager inside the simulation
 * harness, steered by script commands. The fixture registers a composition that creates the three
 * components, along with the ads and content commands, before a harness is built on the registry.
 * The test then sends commands one at a time, advances frames so that the asynchronous parts can
 * answer, and compares the components' own state with the snapshot.
 */
#include "src/sim/AdsSim.h"

#include "engine/backend/headless/SimHarness.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "src/ads/AdsManager.h"
#include "src/app/GameIdentity.h"
#include "src/sim/ContentSim.h"
#include "src/content/InternetChecker.h"
#include "src/content/PushNotifyManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vellmoor {
namespace {

using nlohmann::json;

// The harness commands reach the game's own ads manager, connectivity check and reminders
// through the stand-ins they configure.
class ServicesInTheHarness : public ::testing::Test {
protected:
    void SetUp() override {
        mRegistry.SetComposition([](engine::World& world, const engine::LaunchSettings&) {
            world.CreateObject("InternetChecker").AddComponent<content::InternetChecker>();
            world.CreateObject("AdsManager").AddComponent<ads::AdsManager>();
            world.CreateObject("PushNotifyManager").AddComponent<content::PushNotifyManager>();
        });
        sim::AdsSim::Register(mRegistry);
        sim::ContentSim::Register(mRegistry);
        // The console setting is static and outlives the test, so TearDown has to put stderr back.
        engine::Log::SetConsole(nullptr);
    }
    void TearDown() override {
        engine::Log::SetConsole(stderr);
    }

    engine::SimRegistry mRegistry;
    // A folder of its own for each test, removed after it: runs at the same time never share one.
    engine::test::TempDir mTemp;
    // This has to stay below mTemp, since members are initialised in the order of their
    // declaration and the path is read from it.
    const std::filesystem::path mFolder = mTemp.Path();
};

TEST_F(ServicesInTheHarness, TheProbeTheViewerAndTheOpeningIntentComeFromTheScript) {
    engine::SimOptions options;
    options.Identity = app::GameIdentity::Get();
    options.DataFolder = mFolder;
    options.Package = VELLMOOR_SOURCE_DIR "/assets";
    engine::SimHarness harness(mRegistry, options);
    engine::test::LogCapture log;
    int line = 0;
    // Each command gets the next line number, as if the calls were the lines of one script.
    const auto run = [&](const std::string& command) { return harness.RunLine(++line, command); };
    // The saved date, the opening push, the lost connection and the failing ad are all set before
    // start, so the components meet them already in their first frames.
    run("prefs.string vellmoor_tiloom_last_unfocused_date 2026;1;1;0;0");
    run("opened_by_push r7");
    run("online false");
    run("ads next fail");
    run("start");
    run("frames 60");
    EXPECT_FALSE(content::InternetChecker::InternetAvailable());
    EXPECT_TRUE(log.CountStartingWith("[PushNotifyManager] clickedPush:r7; showed pushes cnt:") == 1);

    std::optional<ads::AdShowResTypes> result;
    ASSERT_TRUE(ads::AdsManager::AdIsReady(ads::PlacementId::hint));
    // The optional stays empty until the show ends, so a show that does not finish within the 30
    // frames fails the comparison below.
    ads::AdsManager::ShowAd(ads::PlacementId::hint).Then([&](ads::AdShowResTypes r) { result = r; });
    run("frames 30");
    EXPECT_EQ(result, ads::AdShowResTypes::NotReady) << "a play failure without a close ends the show";
    // Taking a snapshot with these arguments leaves the finished show in the list. The dump
    // command further down is what clears it, and the next snapshot proves that with an empty
    // array.
    const json snapshot = harness.Snapshot(nullptr, false);
    EXPECT_EQ(snapshot["ads"]["shows"][0]["result"], "NotReady");
    EXPECT_EQ(snapshot["ads"]["shows"][0]["placement"], "hint");
    EXPECT_EQ(snapshot["ads"]["banner"], "hidden");
    run("dump");
    EXPECT_EQ(harness.Snapshot(nullptr, false)["ads"]["shows"], json::array()) << "a dump reported that show";

    run("online true");
    // The checker has already settled on offline, so it gets a much longer run to notice that the
    // connection is back.
    run("frames 400");
    EXPECT_TRUE(content::InternetChecker::InternetAvailable());
    run("focus lost");
    // Only the shape is checked here, not which reminders were scheduled.
    EXPECT_TRUE(harness.Snapshot(nullptr, false)["notifications"]["scheduled"].is_array());
}

}  // namespace
}  // namespace vellmoor
