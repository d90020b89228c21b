// The game as an application: the composition that `vellmoor sim`'s start and the window
// build (the platform's analytics clients and the simulated ad network, the scenes, the first
// scene load), and the harness's game sections and commands.
//
// Snapshot sections:
//   "screens": { "open": the screens shown, back to front, "top": the last of them, "popups":
//                the popup stack, "curtain": "open" | "closed", "prestart", "preloader" }
//   "panels":  { "lives": { "shown", "requests", "text", "timer_text" },
//                "coins": { "shown", "requests", "text" } }
//   "state":   { "level", "coins", "lives", "life_max", "hints", "stars", "timer",
//                "game_state", "pause", "level_time", "infinite_time" }
//   "events", "sinks": what the analytics layer dispatched and recorded since the last dump.
// Commands: `config JSON` (the cached configuration string, before start).
#pragma once

#include "engine/backend/LaunchSettings.h"

namespace engine {
class SimRegistry;
}

namespace vellmoor {

class GameApp final {
public:
    GameApp() = delete;

    static engine::Composition Composition();
    /// The composition, sections and commands, for the harness (and the window's default).
    static void Register(engine::SimRegistry& registry);
};

}  // namespace vellmoor
