/*
 * Plays a small level inside the simulation harness and checks the tap commands, their error
 * messages and the scene part of the snapshot. SetUp writes a private copy of the package with one
 * test scene, then registers the commands and a composition that builds the level and a runner for
 * it. The runner starts the level over several frames, which is why each script begins with start
 * and a run of frames before it taps. Commands change the level, and the snapshot is the way the
 * tests look at the result.
 */
#include "src/sim/GameplaySim.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "src/app/GameIdentity.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/GameplayWorld.h"
#include "tests/src/support/StateTestWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace vellmoor::sim {
namespace {

// Stands in for the main loop: initialises the game state, then plays the saved level once.
class LevelRunner final : public engine::Component {
public:
    // The controller belongs to the world. The runner only keeps a pointer to it, so both must
    // live in the same world.
    explicit LevelRunner(gameplay::HOGamePlayController* controller) : mController(controller) {}
    void Start() override { StartTask(run()); }

private:
    engine::Task run() {
        bool inited = false;
        // The callback writes to a local of the coroutine, which stays alive while the task is
        // suspended. The loop below leaves only once the flag is set, after which nothing refers
        // to it.
        state::GlobalGameData::Init().Then([&inited] { inited = true; });
        while (!inited) co_await engine::NextFrame{};
        // A fresh data folder may have no saved level, and the first one is number 1.
        if (state::GlobalGameData::Level() < 1) state::GlobalGameData::SetLevel(1);
        // The game starts only if the controller could prepare the level, so after a failed Init
        // the scene stays idle.
        if (co_await mController->Init(false)) mController->StartGame();
    }
    gameplay::HOGamePlayController* mController;
};

class GameplaySimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsole(nullptr);
        std::filesystem::create_directories(mFolder / "data");
        // The fixture is copied because the next steps write into the package, and the shared
        // original has to stay as it is for other tests.
        std::filesystem::copy(test::FixturePath(), mFolder / "package", std::filesystem::copy_options::recursive);
        // The stream is a temporary that closes at the end of the statement, so the settings are
        // complete on disk before the harness opens the package.
        std::ofstream(mFolder / "package/platforms/android/diffs/LevelSettings_1_50.json")
            << "{\"LevelsDiff\": [" << test::GameplayWorld::DefaultRows() << "]}";
        const auto bundle = test::SceneBundle(test::DefaultScene());
        std::filesystem::create_directories(mFolder / "package/bundles/crimescenes");
        // The bundle is binary data, so it is written with an explicit size and without newline
        // translation.
        std::ofstream(mFolder / "package/bundles/crimescenes/testroom", std::ios::binary)
            .write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
        sim::GameplaySim::Register(mRegistry);
        // The composition is only used when a script says start. That lets a test replace it after
        // SetUp, as the camera test does.
        mRegistry.SetComposition([](engine::World& world, const engine::LaunchSettings&) {
            auto level = test::ComposeLevel(world);
            world.CreateObject("LevelRunner").AddComponent<LevelRunner>(level.Controller);
        });
        engine::SimOptions options;
        options.Identity = app::GameIdentity::Get();
        options.DataFolder = mFolder / "data";
        options.Package = (mFolder / "package").string();
        mHarness = std::make_unique<engine::SimHarness>(mRegistry, options);
    }
    void TearDown() override {
        // The harness goes first, so that anything logged while the world shuts down still meets
        // the silenced console.
        mHarness.reset();
        engine::Log::SetConsole(stderr);
    }
    void run(const std::string& script) {
        std::istringstream lines(script);
        int number = 0;
        // Lines are numbered from 1 within each script. A refused command throws and leaves the
        // remaining lines unrun.
        for (std::string line; std::getline(lines, line);) mHarness->RunLine(++number, line);
    }
    nlohmann::json snapshot() { return mHarness->Snapshot(nullptr, false); }

    // A folder of its own for each test, removed after it: runs at the same time never share one.
    engine::test::TempDir mTemp;
    const std::filesystem::path mFolder = mTemp.Path();
    engine::SimRegistry mRegistry;
    std::unique_ptr<engine::SimHarness> mHarness;
};

TEST_F(GameplaySimTest, TapsFindItemsCountWrongTapsAndTheSnapshotShowsTheLevel) {
    run("start\nframes 30\n");
    auto s = snapshot();
    ASSERT_TRUE(s.contains("scene")) << s.dump();
    EXPECT_EQ(s["scene"]["name"], "Testroom");
    EXPECT_EQ(s["scene"]["in_search"].size(), 5u);
    EXPECT_EQ(s["search_list"].size(), 5u);
    // The name is copied out, because s is replaced by a new snapshot before the name is compared.
    const std::string first = s["scene"]["in_search"][0]["name"];
    // The 40 frames let the found item leave the search, so the list drops from five to four. The
    // two backdrop taps that follow both count for the same leading entry of top_wrong.
    run("tap_item #0\nframes 40\ntap_backdrop\ntap_backdrop\n");
    s = snapshot();
    EXPECT_EQ(s["scene"]["in_search"].size(), 4u);
    EXPECT_EQ(s["scene"]["top_wrong"].size(), 4u);
    EXPECT_EQ(s["scene"]["top_wrong"][0]["count"], 2);
    bool slotFound = false;
    // The slot of the found item stays in the list under its name but is no longer active, so it
    // is looked up by name and not by position.
    for (const auto& slot : s["search_list"]) slotFound |= slot["name"] == first && slot["active"] == false;
    EXPECT_TRUE(slotFound);
    const std::string second = s["scene"]["in_search"][0]["name"];
    run("tap_item " + second + "\n");
    // No frames command follows the tap, so the item is still first in the search and already
    // marked as found.
    EXPECT_TRUE(snapshot()["scene"]["in_search"][0]["found"].get<bool>());
}

// On a 16:9 screen the 4:3 test scene shows only the middle of its height: an item near its top
// is dragged into view before the tap, through the camera's own pan.
TEST_F(GameplaySimTest, CommandsRefuseWhatTheyCannotTap) {
    run("start\nframes 30\n");
    auto failure = [this](const char* line) -> std::string {
        try {
            mHarness->RunLine(1, line);
        } catch (const engine::SimError& e) {
            return e.what();
        }
        // This text contains none of the expected fragments, so a command that wrongly succeeds
        // fails the check as well.
        return "no failure";
    };
    // The three cases are a name that is not in the level, an index past the five items, and an
    // index that is not a number.
    EXPECT_NE(failure("tap_item nosuchitem").find("not in search"), std::string::npos);
    EXPECT_NE(failure("tap_item #9").find("no item in search"), std::string::npos);
    EXPECT_NE(failure("tap_item #x").find("expected #K"), std::string::npos);
}

// A camera with the right half of the screen (a side panel would take the left): the picture's
// left edge maps onto the screen beside the camera, where a tap reaches no item.
TEST_F(GameplaySimTest, TapItemRefusesAnItemBesideTheCamerasRectangle) {
    // The new composition replaces the one from SetUp and must be set before start builds the
    // world.
    mRegistry.SetComposition([](engine::World& world, const engine::LaunchSettings&) {
        auto level = test::ComposeLevel(world);
        // On the 2000 pixel wide screen chosen below, the camera covers x from 1000 to 2000.
        level.Camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
        world.CreateObject("LevelRunner").AddComponent<LevelRunner>(level.Controller);
    });
    run("screen 2000 1000\nstart\nframes 30\n");
    try {
        mHarness->RunLine(1, "tap_item itema");
        // Reached only if the command did not throw, since without this line a tap that went
        // through would pass unnoticed.
        ADD_FAILURE() << "an item beside the camera was tapped";
    } catch (const engine::SimError& e) {
        EXPECT_NE(std::string(e.what()).find("not on screen"), std::string::npos) << e.what();
    }
    // The counterpart to the refusal: the same setup still accepts an item inside the camera's
    // rectangle, so the command does not simply reject everything under a narrowed view.
    run("tap_item itemc\n");
    const auto s = snapshot();
    bool found = false;
    for (const auto& item : s["scene"]["in_search"]) found |= item["name"] == "itemc" && item["found"] == true;
    EXPECT_TRUE(found) << "an item in the camera's view is tapped";
}

}  // namespace
}  // namespace vellmoor::sim
