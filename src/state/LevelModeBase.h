// A mode of the base table for generated levels, with the bounds of its level time in seconds
// (both reachable).
#pragma once

#include <string>

namespace vellmoor::state {

struct LevelModeBase final {
    std::string mode;
    int timeMin = 0;
    int timeMax = 0;
};

}  // namespace vellmoor::state
