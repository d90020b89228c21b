// A difficulty and layout pair of the base table for generated levels.
#pragma once

namespace vellmoor::state {

struct LevelDiffBase final {
    int diff = 0;
    int layout = 0;
    /// 1 = the pair suits the silhouette mode.
    int silhouette = 0;
};

}  // namespace vellmoor::state
