// Builds the demo scene in code: a 2048 × 1536 backdrop seen through the main camera (pan and
// pinch it), eight gems with hit shapes to tap, and a UI canvas with a HUD (the found counter
// and an information button) and a popup that opens with a tween.
//
// Object names are the paths the harness presses: "InfoButton", "Popup/CloseButton". The UI
// canvas's children are the demo's screens: "Hud" always, "Popup" while it is open.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {
class World;
}

namespace sandbox::demo {

class DemoScene final {
public:
    static constexpr const char* NAME = "demo";
    static constexpr const char* CANVAS = "UiCanvas";
    static constexpr const char* POPUP = "Popup";
    static constexpr float START_ORTHO_SIZE = 540.0f;
    static constexpr float GEM_RADIUS = 43.0f;

    struct GemPlace final {
        const char* Name;
        engine::Vec2 Position;
        std::uint32_t Rgb;
    };
    static constexpr std::array<GemPlace, 8> GEMS{{
        {"GemRuby", {400, 500}, 0xd81b3c},
        {"GemTopaz", {1024, 768}, 0xffb300},
        {"GemEmerald", {1500, 420}, 0x1faa59},
        {"GemSapphire", {700, 1100}, 0x1e5bd8},
        {"GemAmethyst", {1800, 1000}, 0x8e3bd1},
        {"GemPearl", {150, 1400}, 0xf2efe6},
        {"GemOnyx", {1950, 120}, 0x222428},
        {"GemCoral", {1200, 1450}, 0xff6f4f},
    }};

    /// Builds the scene into the World (as a scene builder, inside a construction batch).
    static void Build(engine::World& world);
};

}  // namespace sandbox::demo
