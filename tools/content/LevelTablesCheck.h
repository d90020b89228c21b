// Holds the level tables to what the game plays from them. The six windows of authored levels
// (LevelSettings_1_50.json …) hold each of their 50 levels once, with fields of the right types, a
// known mode, a scene whose bundle is sound (SceneBundleCheck) and whose pool for the row fits the
// search list, the bomb and the tutorials on items that can carry them; no scene shows again
// within SCENE_REPEAT_GAP levels. The base table that the levels beyond are drawn from lists
// enough sound scenes, its modes and difficulty pairs, and every pool those pairs ask for.
#pragma once

#include "tools/content/CheckedPackage.h"
#include "tools/content/SceneBundleCheck.h"

namespace vellmoor::content {

class LevelTablesCheck final {
public:
    /// Slots of the search list: a pool may not hold more items.
    static constexpr int SEARCH_SLOTS = 5;
    /// Rooms the level table draws from, at the least.
    static constexpr int MIN_SCENES = 12;
    /// A scene shows again only this many levels or more after it last showed.
    static constexpr int SCENE_REPEAT_GAP = 6;

    LevelTablesCheck() = delete;

    static void Run(CheckedPackage& package, SceneBundleCheck& scenes);
};

}  // namespace vellmoor::content
