// Collects what the analytics layer did for the play harness's snapshot: the game events as
// dispatched ("events": name, parameters, common parameters) and every call the local clients
// recorded, exactly as written to their files ("sinks": product, metrics, attribution,
// app_events). Each Take returns what happened since the previous Take.
//
// Attach once the game-events manager and the clients exist (the composition root does it);
// the collection lives in the World, so each run starts empty.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

namespace vellmoor::analytics {

class AnalyticsSnapshot final {
public:
    AnalyticsSnapshot() = delete;

    static void Attach(engine::World& world);
    /// [{"name", "params", "common"}, ...]
    static nlohmann::json TakeEvents(engine::World& world);
    /// {"product": [...], "metrics": [...], "attribution": [...], "app_events": [...]}
    static nlohmann::json TakeSinks(engine::World& world);
};

}  // namespace vellmoor::analytics
