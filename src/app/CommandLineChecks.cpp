/*
 * Tests command-line values and returns a message for the first problem met, with setting keys and
 * script paths passed through shown before they are quoted.
 */
#include "src/app/CommandLineChecks.h"

#include "engine/device/Settings.h"
#include "src/content/GameSettings.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace vellmoor::app {
namespace {

std::string shown(std::string_view text) { return engine::Settings::Printable(text); }

}  // namespace

std::string CommandLineChecks::SettingOverrides(const std::vector<std::string>& overrides) {
    const engine::Settings settings(content::GameSettings::Definitions());
    for (const std::string& keyValue : overrides) {
        // The first '=' ends the key, so a value may hold more of them: A=b=c has the key A.
        const std::size_t equals = keyValue.find('=');
        if (equals == std::string::npos) {
            return fmt::format("--set {}: a setting is given as KEY=VALUE", shown(keyValue));
        }
        // The message is a fixed text, since quoting the argument here would print its value.
        if (equals == 0) return "--set =...: the KEY of KEY=VALUE is missing";
        const std::string_view key = std::string_view(keyValue).substr(0, equals);
        if (!settings.IsKnown(key)) {
            std::string known;
            for (const auto& definition : settings.All()) {
                known += known.empty() ? "" : ", ";
                known += definition.Key;
            }
            return fmt::format("--set {}: no such setting (the settings are {})", shown(key), known);
        }
    }
    return {};
}

std::string CommandLineChecks::DataFolder(std::string_view option, bool given, std::string_view folder) {
    // An option that was left out passes, although its folder is empty too.
    if (given && folder.empty()) return fmt::format("{} needs a folder name", option);
    return {};
}

std::string CommandLineChecks::ScriptFile(const std::string& path) {
    std::error_code ec;
    // Folders are ruled out first because some platforms let a stream open one. With the error
    // code a missing path does not throw; it counts as no folder and fails at the open below.
    if (std::filesystem::is_directory(path, ec)) return fmt::format("{} is a folder, not a script", shown(path));
    if (!std::ifstream(path)) return fmt::format("cannot read {}", shown(path));
    return {};
}

}  // namespace vellmoor::app
