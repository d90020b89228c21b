// What a start checks before it writes anything to the player's data folder, so that a start
// that cannot go well ends at once, with one line on standard error and an exit code, instead of
// leaving a broken state behind: the application package must hold what the game cannot run
// without, and no other running game may use the data folder (two games on one folder save
// over each other's progress).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class IResources;
}

namespace vellmoor::app {

class StartupChecks final {
public:
    static constexpr int EXIT_UNUSABLE = 2;
    static constexpr int EXIT_FOLDER_IN_USE = 3;

    /// What the package lacks, or nothing when it holds the string tables (the locale table and
    /// every table it names), the first level table, the base level table and the configuration.
    static std::optional<std::string> PackageProblem(const engine::IResources& package);
    /// 0 when the package at location opens and has no problem; else the line and EXIT_UNUSABLE.
    static int CheckPackage(const std::filesystem::path& location);
    /// Takes the data folder's lock for the rest of the process: 0, or, when another running
    /// game holds it, the line and EXIT_FOLDER_IN_USE. A folder that cannot be locked (read-only)
    /// is played unguarded.
    static int ClaimDataFolder(const std::filesystem::path& folder);
};

}  // namespace vellmoor::app
