// The game's own sections of the play harness's snapshot, read from the subsystems' public
// state, and its one command:
//   "screens": { "open": the screens shown, back to front, "top": the last of them, "popups":
//                the popup stack, "curtain": "open" | "closed", "prestart", "preloader" }
//   "panels":  { "internet": { "shown", "text" }, "lives": { "shown", "requests", "text",
//                "timer_text" }, "coins": { "shown", "requests", "text" } }
//   "state":   the figures of StateSnapshot, with "can_input" while a level's scene is up
//   "row":     the current level's row (StateSnapshot)
//   `config JSON`: the cached configuration string, before start.
// A section whose objects do not exist yet is left out.
#pragma once

namespace engine {
class SimRegistry;
}

namespace vellmoor::sim {

class GameSnapshot final {
public:
    GameSnapshot() = delete;

    static void Register(engine::SimRegistry& registry);
};

}  // namespace vellmoor::sim
