// The game state's sections of the play harness's snapshot: "state" (the figures of
// GlobalGameData, with the cohort; null until GlobalGameData::Init has run) and "row" (the
// current level's row, cohort-resolved, or null while the level has none). A null section is
// left out of the snapshot. They read the state and never change it; the composition root
// registers them with the harness under those two names.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

namespace vellmoor::sim {

class StateSnapshot final {
public:
    StateSnapshot() = delete;

    static nlohmann::json State(engine::World& world);
    static nlohmann::json Row(engine::World& world);
};

}  // namespace vellmoor::sim
