#include "src/sim/GameHarness.h"

#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/World.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/sim/AdsSim.h"
#include "src/sim/AnalyticsSnapshot.h"
#include "src/sim/ContentSim.h"
#include "src/sim/GameSnapshot.h"
#include "src/sim/GameplaySim.h"

namespace vellmoor::sim {

void GameHarness::Register(engine::SimRegistry& registry, engine::Composition composition) {
    registry.SetComposition([inner = std::move(composition)](engine::World& world, const engine::LaunchSettings& launch) {
        // The collection attaches at the end of the first frame that has the game-events manager.
        world.AddFrameEndHook([&world] {
            if (analytics::GameEventsAnalyticsManager::Instance() != nullptr) AnalyticsSnapshot::Attach(world);
        });
        inner(world, launch);
    });
    GameSnapshot::Register(registry);
    AnalyticsSnapshot::Register(registry);
    GameplaySim::Register(registry);
    // After the composition, which these wrap with their service stand-ins.
    AdsSim::Register(registry);
    ContentSim::Register(registry);
}

}  // namespace vellmoor::sim
