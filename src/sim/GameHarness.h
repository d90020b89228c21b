// The game in the play harness: the application's composition, given by the app, wrapped with
// what each cold start of a run needs (the scripted ad network and probe, the analytics
// collection), and every section and command of the game's subsystems. Renderer-bound pieces
// (text metrics, screenshots) are the caller's, which owns the backend.
#pragma once

#include "engine/backend/LaunchSettings.h"

namespace engine {
class SimRegistry;
}

namespace vellmoor::sim {

class GameHarness final {
public:
    GameHarness() = delete;

    static void Register(engine::SimRegistry& registry, engine::Composition composition);
};

}  // namespace vellmoor::sim
