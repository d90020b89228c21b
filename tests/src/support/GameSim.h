// The real game in the play harness, registered as `vellmoor sim` registers it (the renderer's
// text metrics included), on a fresh data folder of its own that goes with it (tests running at
// once never share one): for tests that play through the screens. A script line that cannot act fails the test, naming the line.
#pragma once

#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vellmoor::test {

class GameSim final {
public:
    /// Before start: a level in progress is saved (its number is the caller's), so the start
    /// screen offers to play it; rewarded videos are available.
    static constexpr const char* RESUMED_LEVEL =
        "prefs.string vellmoor_corvand_app_ver 0.1.0\n"
        "prefs.int vellmoor_corvand_ver 1\n"
        "prefs.int vnellmoor_corvand_game_state 1\n"
        "prefs.int savedata_gameplay_showed 1\n"
        "ads fill rewarded true\n";
    /// After start: from the start screen into the level.
    static constexpr const char* PLAY =
        "wait_until screens.top == StartPauseScreen 5\n"
        "wait 1\n"
        "press StartPauseScreen/startContinueBtn\n"
        "wait_until state.game_state == InGame 40\n";

    GameSim();
    GameSim(const GameSim&) = delete;
    GameSim& operator=(const GameSim&) = delete;
    ~GameSim();

    /// Runs the script's lines one by one.
    void Run(const std::string& script);
    engine::SimHarness& Harness() { return *mHarness; }

private:
    std::filesystem::path mFolder;
    std::unique_ptr<engine::SimRegistry> mRegistry;
    std::unique_ptr<engine::SimHarness> mHarness;
};

}  // namespace vellmoor::test
