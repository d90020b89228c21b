// The hidden-object level's part of the play harness: the commands that tap items, the backdrop
// and scene points (through the same input a finger would give), and the "scene" and
// "search_list" sections of the snapshot. Without a level in play the commands fail and the
// sections are left out.
#pragma once

namespace engine {
class SimRegistry;
}

namespace vellmoor::sim {

class GameplaySim final {
public:
    static void Register(engine::SimRegistry& registry);
};

}  // namespace vellmoor::sim
