// No panel covers another while a level is behind the screens, at 16:9, 4:3 and 20:9: the real
// game is played through the harness into the refill screen opened from the hint, the time-out
// screen, the life-lose screen and the bomb screen, and the rectangles of what is shown of the
// HUD, the lives and coins panels and the screen's window must not share any area.
#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/ads/AdsSim.h"
#include "src/app/GameApp.h"
#include "src/content/ContentSim.h"
#include "src/gameplay/GameplaySim.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vellmoor {
namespace {

// These lines stand in for a game that has been played before: start() sends them before the
// config, the level and the start command. Each literal ends with a line break because start()
// joins the parts without separators, and a part lacking one would merge with the next script
// line.
constexpr const char* SAVED_LEVEL =
    "prefs.string vellmoor_corvand_app_ver 0.1.0\n"
    "prefs.int vellmoor_corvand_ver 1\n"
    "prefs.int vnellmoor_corvand_game_state 1\n"
    "prefs.int savedata_gameplay_showed 1\n";
// hintCount is 0, so pressing hintBtn in the first test leads to the refill screen instead of
// spending a hint. The standart_time of 8 lets the level run out of time within the 20 that
// expectApart waits for AddTimeScreen; a value above that wait would make the test fail before any
// rectangle is compared.
constexpr const char* CONFIG =
    "config {\"ConfigVersion\": 1, \"ParamsOnStart\": {\"bombSecs\": 4, \"hintCount\": 0, \"LifeCount\": 5, "
    "\"MaxLifeCount\": 5, \"NextLifeSecs\": 1200, \"CoinsOnStart\": 200}, \"ModesTime\": {\"standart_time\": 8, "
    "\"bomb_time\": 150}}\n";
constexpr const char* PLAY =
    "start\n"
    "wait_until screens.top == StartPauseScreen 5\n"
    "wait 1\n"
    "press StartPauseScreen/startContinueBtn\n"
    "wait_until state.game_state == InGame 40\n"
    "wait_until screens.preloader == false 5\n";

// What can be shown over the level: the HUD's parts, the two resource panels, a screen's window.
const char* const HUD[] = {"levelPanel", "timerTextPanel", "pauseBtn", "starsPanel", "ComboIndicator",
                           "itemsPreviewContainer", "hintBtn", "LifePanel", "CoinsPanel"};

struct Screen {
    int Width;
    int Height;
};
const Screen SCREENS[] = {{1920, 1080}, {1024, 768}, {2400, 1080}};

class PanelsApartTest : public ::testing::Test {
protected:
    // Builds a complete game for one screen size and plays it into the level. The harness is
    // constructed from the registry, so the four Register calls come first.
    void start(Screen screen, const std::string& level) {
        engine::Log::SetConsole(nullptr);
        // The three widths differ, so the width is enough to name the folder. It is emptied first,
        // so saved data left by an earlier run cannot change the start.
        mFolder = std::filesystem::temp_directory_path() / fmt::format("vellmoor_panels_apart_{}", screen.Width);
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        mRegistry = std::make_unique<engine::SimRegistry>();
        GameApp::Register(*mRegistry);
        game::GameplaySim::Register(*mRegistry);
        ads::AdsSim::Register(*mRegistry);
        ContentSim::Register(*mRegistry);
        engine::SimOptions options;
        options.DataFolder = mFolder;
        options.Package = std::string(VELLMOOR_SOURCE_DIR) + "/assets";
        mHarness = std::make_unique<engine::SimHarness>(*mRegistry, options);
        mScreen = screen;
        run(fmt::format("screen {} {}\n{}{}prefs.int vnellmoor_corvand_level {}\n{}", screen.Width, screen.Height,
                        SAVED_LEVEL, CONFIG, level, PLAY));
    }

    void TearDown() override {
        // The tests call this at the end of each loop pass and the framework calls it once more
        // after the body, so it has to bear repetition: resetting an empty pointer does nothing
        // and remove_all accepts a path that is gone. The harness goes before the registry it was
        // built from.
        mHarness.reset();
        mRegistry.reset();
        std::filesystem::remove_all(mFolder);
        engine::Log::SetConsole(stderr);
    }

    void run(const std::string& script) {
        std::istringstream lines(script);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            try {
                mHarness->RunLine(++number, line);
            } catch (const engine::SimError& e) {
                // FAIL leaves only run(), so the rest of this script is skipped while the caller
                // carries on with its next step.
                FAIL() << "'" << line << "': " << e.what();
            }
        }
    }

    // Once the screen is up and the panels have slid in: every pair of what shows lies apart.
    void expectApart(const std::string& screen) {
        run(fmt::format("wait_until screens.top == {} 20\nwait 1\n", screen));
        SCOPED_TRACE(fmt::format("{} at {}x{}", screen, mScreen.Width, mScreen.Height));
        std::vector<std::pair<std::string, engine::Rect>> shown;
        engine::World& world = mHarness->GetWorld();
        std::vector<std::string> paths(std::begin(HUD), std::end(HUD));
        paths.push_back(screen + "/window");
        for (const std::string& path : paths) {
            const engine::GameObject* object = world.FindPath(path);
            // An object that does not exist or is faded out covers nothing and is left out. The
            // null test must stay first, since the alpha is read through the pointer.
            if (object == nullptr || engine::CanvasGroup::GroupAlpha(*object) < 0.01f) continue;
            // Every path listed must name an object with a RectTransform, as the component is used
            // without a check.
            shown.emplace_back(path, object->GetComponent<engine::RectTransform>()->ScreenRect());
        }
        // Without this the pair loop would pass on an empty list. Nine HUD paths and the window
        // make ten, so at most two may be hidden; eight shown give 28 pairs.
        EXPECT_GE(shown.size(), 8u) << "the HUD, a resource panel and the window show";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Starting at i + 1 compares each pair once and no rectangle with itself.
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second)) << shown[i].first << " covers " << shown[j].first;
            }
        }
    }

    std::filesystem::path mFolder;
    std::unique_ptr<engine::SimRegistry> mRegistry;
    std::unique_ptr<engine::SimHarness> mHarness;
    Screen mScreen{};
};

// The steps depend on each other: closing the refill screen lets the level go on until its time is
// up, and closing AddTimeScreen brings LifeLoseScreen.
TEST_F(PanelsApartTest, TheRefillTimeOutAndLifeLoseScreensCoverNoPanel) {
    for (const Screen screen : SCREENS) {
        start(screen, "5");
        run("press hintBtn\n");
        expectApart("LifeRefillScreen");
        run("press LifeRefillScreen/closeBtn\n");
        expectApart("AddTimeScreen");
        run("press AddTimeScreen/closeBtn\n");
        expectApart("LifeLoseScreen");
        TearDown();
    }
}

TEST_F(PanelsApartTest, TheBombScreenCoversNoPanel) {
    for (const Screen screen : SCREENS) {
        start(screen, "20");
        // No press is needed here: on level 20 the bomb screen has to come up by itself within the
        // wait.
        expectApart("BombScreen");
        TearDown();
    }
}

}  // namespace
}  // namespace vellmoor
