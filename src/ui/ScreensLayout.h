// The layout of the game's screens, built in code: the main UI canvas (a 1920 × 1080 reference
// resolution that follows the screen height, so 4:3 and 20:9 screens keep the proportions)
// with the curtain, the lives and coins panels, the start/pause screen, the rate prompt and
// the preloader; and the pre-start screen on its own canvas for the start-up scene.
//
// Objects are named after the fields that hold them, so the harness can press
// "StartPauseScreen/startContinueBtn". Drawing order, back to front: curtain, start/pause
// screen, popups, panels, rate prompt, preloader.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace vellmoor::ui {

class ScreensLayout final {
public:
    static constexpr const char* CANVAS = "MainCanvas";
    static constexpr float REFERENCE_WIDTH = 1920.0f;
    static constexpr float REFERENCE_HEIGHT = 1080.0f;
    static constexpr int CANVAS_SORT_ORDER = 10;
    static constexpr int PRESTART_SORT_ORDER = 100;

    ScreensLayout() = delete;

    /// Builds the main UI canvas and its screens; call inside a construction batch (a scene
    /// build is one). Returns the canvas object.
    static engine::GameObject& BuildMainCanvas(engine::World& world);
    /// Builds the pre-start screen (a root that survives scene loads).
    static engine::GameObject& BuildPrestartScreen(engine::World& world);
};

}  // namespace vellmoor::ui
