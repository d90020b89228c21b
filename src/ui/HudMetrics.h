// Where the in-game interface stands over the scene: the top bar's panels and pause button, the
// search list and the hint button along the bottom, and the life and coin panels when they show.
// Sizes are units of the 1920 × 1080 reference canvas, which scales with the screen's height.
//
// GameHud and the screens' layout place these elements by this table, and the content checker
// and builder keep every hidden item clear of the same rectangles at each aspect class, so the
// two can never drift apart. The table is plain numbers on purpose: the content tool reads it
// without linking the game.
#pragma once

namespace vellmoor::ui {

/// One element: its pivot (a fraction of its own size) stands at Anchor (a fraction of the
/// screen, y up) plus (X, Y).
struct HudRect final {
    enum class Place {
        Screen,     // anchored to the whole screen
        SceneTop,   // the top bar: centred over the scene camera's part of the screen
        BottomBar,  // on an ultra-wide screen it moves to the side panel, beside the scene
    };
    Place Where;
    float AnchorX, AnchorY;
    float PivotX, PivotY;
    float X, Y;
    float W, H;
};

struct HudMetrics final {
    static constexpr float BAR_Y = -70.0f;
    static constexpr HudRect LEVEL_PANEL{HudRect::Place::SceneTop, 0.5f, 1.0f, 0.5f, 0.5f, -540.0f, BAR_Y, 240.0f, 90.0f};
    static constexpr HudRect TIMER_PANEL{HudRect::Place::SceneTop, 0.5f, 1.0f, 0.5f, 0.5f, -250.0f, BAR_Y, 240.0f, 90.0f};
    static constexpr HudRect PAUSE_BUTTON{HudRect::Place::SceneTop, 0.5f, 1.0f, 0.5f, 0.5f, 0.0f, BAR_Y, 116.0f, 116.0f};
    static constexpr HudRect STARS_PANEL{HudRect::Place::SceneTop, 0.5f, 1.0f, 0.5f, 0.5f, 250.0f, BAR_Y, 240.0f, 90.0f};
    static constexpr HudRect COMBO_PANEL{HudRect::Place::SceneTop, 0.5f, 1.0f, 0.5f, 0.5f, 520.0f, BAR_Y, 170.0f, 90.0f};
    static constexpr HudRect SEARCH_LIST{HudRect::Place::BottomBar, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 90.0f, 1030.0f, 170.0f};
    static constexpr HudRect HINT_BUTTON{HudRect::Place::BottomBar, 1.0f, 0.0f, 0.5f, 0.5f, -95.0f, 95.0f, 150.0f, 150.0f};
    /// Shown, a resource panel hangs 24 units below the top edge, 12 from the side.
    static constexpr HudRect LIFE_PANEL{HudRect::Place::Screen, 0.0f, 1.0f, 0.0f, 1.0f, 12.0f, -24.0f, 330.0f, 100.0f};
    static constexpr HudRect COIN_PANEL{HudRect::Place::Screen, 1.0f, 1.0f, 1.0f, 1.0f, -12.0f, -24.0f, 330.0f, 100.0f};

    static constexpr HudRect ALL[] = {LEVEL_PANEL, TIMER_PANEL, PAUSE_BUTTON, STARS_PANEL, COMBO_PANEL,
                                      SEARCH_LIST, HINT_BUTTON, LIFE_PANEL,   COIN_PANEL};
};

}  // namespace vellmoor::ui
