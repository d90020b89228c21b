// `vellmoor-content levels`: writes the six authored level windows (levels 1–300) and the base
// table for later levels from the built scene bundles, so that every tutorial item named in a
// row is an item of that row's pool. The output is committed; run it again after the scenes
// change.
//
// The ramp: level 1 teaches the tap on one item, level 2 the swipe, level 4 brings the timer
// with its tutorial, level 6 the hint, level 10 the first silhouettes and level 15 the first
// bomb, each with its tutorial. Pools get harder at 31 and 101 and times shorten from 31 on.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace vellmoor::content {

class LevelTableWriter final {
public:
    static constexpr int WINDOW = 50;
    static constexpr int AUTHORED_LEVELS = 300;
    static constexpr const char* FOLDER = "platforms/android/diffs";

    /// The window file's path without extension: "{0}/LevelSettings_{1}_{2}".
    static std::string WindowPath(int firstLevel);
    /// Writes the tables into the package folder; 0 on success, 1 with a message on failure.
    static int Write(const std::string& packageDir, std::uint64_t seed, std::ostream& log);
};

}  // namespace vellmoor::content
