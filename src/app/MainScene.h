// The game's scenes, built in code: "start" holds the pre-start screen, which loads "main";
// "main" holds the long-lived service managers, the stubs of unused outside services, the
// hidden-object camera and HUD, the level play controller, the screens and the composition
// root with the main loop.
//
// Objects are named after the fields that hold them, so the harness can press "pauseBtn" or
// "StartPauseScreen/startContinueBtn".
#pragma once

namespace engine {
class World;
}

namespace vellmoor::app {

class MainScene final {
public:
    static constexpr const char* START_SCENE = "start";
    static constexpr const char* GAME_CANVAS = "canvasGameUI";

    MainScene() = delete;

    /// The start-up scene: the pre-start screen.
    static void BuildStart(engine::World& world);
    /// The game scene "main".
    static void BuildMain(engine::World& world);
};

}  // namespace vellmoor::app
