// What ./run.sh shows where there is no display: the real game on the headless backend, played
// through the harness for a few levels — every item of each level tapped, the reward collected,
// the next level started — telling per level what a player would have seen: the room, the items
// found, the stars, and the coins, lives and hints after it.
// The composition given is the window's: the real network included, so the probe says what the
// device has.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class SimRegistry;
}

namespace vellmoor::app {

class HeadlessPlay final {
public:
    static constexpr int LEVELS = 3;

    /// Plays LEVELS levels of the game registered in registry with its data in dataFolder and
    /// the build settings' KEY=VALUE overrides, and writes what happened to out; 0 when every
    /// step ran.
    static int Run(engine::SimRegistry& registry, std::ostream& out, const std::filesystem::path& dataFolder,
                   const std::vector<std::string>& settingOverrides = {});
};

}  // namespace vellmoor::app
