// Collects what the analytics layer did for the play harness's snapshot: the game events as
// dispatched ("events": name, parameters, common parameters) and every call the local clients
// recorded, exactly as written to their files ("sinks": product, metrics, attribution,
// app_events). Both hold what happened since the previous dump: Consume forgets it.
//
// Attach once the game-events manager and the clients exist (the composition root does it);
// the collection lives in the World, so each run starts empty. Register adds the two sections
// to the harness; before Attach they are absent from the snapshot.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class SimRegistry;
class World;
}  // namespace engine

namespace vellmoor::sim {

class AnalyticsSnapshot final {
public:
    AnalyticsSnapshot() = delete;

    static void Register(engine::SimRegistry& registry);
    static void Attach(engine::World& world);
    /// [{"name", "params", "common"}, ...]
    static nlohmann::json Events(engine::World& world);
    /// {"product": [...], "metrics": [...], "attribution": [...], "app_events": [...]}
    static nlohmann::json Sinks(engine::World& world);
    static void Consume(engine::World& world);
};

}  // namespace vellmoor::sim
