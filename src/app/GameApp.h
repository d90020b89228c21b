// The game as an application: its composition root, which `vellmoor sim`'s start and the window
// build (the platform's analytics clients and the plain simulated ad network, the log capture,
// the scenes, the first scene load), and its registration with the play harness: the game's
// sections and commands (sim::GameHarness) and the app's own "labels" section, the HUD's texts
// as the player reads them ({ "timer", "stars", "combo", "hint_count", "level", "zoom" }).
#pragma once

#include "engine/backend/LaunchSettings.h"

namespace engine {
class SimRegistry;
}

namespace vellmoor::app {

class GameApp final {
public:
    GameApp() = delete;

    static engine::Composition Composition();
    /// The composition, sections and commands, for the harness.
    static void Register(engine::SimRegistry& registry);
};

}  // namespace vellmoor::app
