// The level table: the row of a level number.
//
// Levels 1 to LAST_AUTHORED_LEVEL are authored rows in files of WINDOW_SIZE levels
// ("platforms/android/diffs/LevelSettings_1_50", …), loaded on demand; only one window is held,
// and a level of another window replaces it. Every later level is generated anew on each call
// from the base table ("platforms/android/diffs/LevelSettingsBase", read once): a uniform draw
// of scene, mode, pair (silhouette modes only from pairs flagged for them) and a time between
// the mode's bounds, both included; a generated row has no tutorials.
//
// A level without a row (a missing or malformed file, a window lacking that level, a number
// below 1) yields nullptr and a logged error; callers must not dereference it.
#pragma once

#include "src/state/LevelDiff.h"

#include <string>

namespace vellmoor::state {

class LevelSettings final {
public:
    static constexpr int WINDOW_SIZE = 50;
    static constexpr int LAST_AUTHORED_LEVEL = 300;
    static constexpr const char* FOLDER = "platforms/android/diffs";
    static constexpr const char* BASE_PATH = "platforms/android/diffs/LevelSettingsBase";

    LevelSettings() = delete;

    /// The row of level num (from 1), or nullptr.
    static LevelDiffPtr GetLevel(int num);
    /// Whether level num has a row, without generating one (and so without drawing randoms).
    static bool HasLevel(int num);
    /// Bounds of the window held now; both 0 before the first load.
    static int CurMinLevel();
    static int CurMaxLevel();
    /// "platforms/android/diffs/LevelSettings_<first>_<last>" of the window holding num.
    static std::string WindowPath(int num);
};

}  // namespace vellmoor::state
