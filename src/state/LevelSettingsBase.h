// The base table from which every level above the authored ones is drawn. It must hold at least
// one scene name, one mode and one pair, and a silhouette mode needs a pair flagged for it; a
// table that breaks this is refused when it is loaded.
#pragma once

#include "src/state/LevelDiffBase.h"
#include "src/state/LevelModeBase.h"

#include <string>
#include <vector>

namespace vellmoor::state {

struct LevelSettingsBase final {
    std::vector<std::string> SceneNames;
    std::vector<LevelDiffBase> Diffs;
    std::vector<LevelModeBase> Modes;
};

}  // namespace vellmoor::state
