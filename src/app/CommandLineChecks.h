// Checks of the command line's values that CLI11 cannot know: a `--set` must be KEY=VALUE with a
// setting of the build, a data folder must be named. Each check returns the message for the user
// ("" when the value is good), so that a bad argument stops the program with a clear line before
// anything starts, rather than being logged and ignored once the game runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellmoor::app {

class CommandLineChecks final {
public:
    /// "" when every text is KEY=VALUE with a known KEY, else what is wrong with the first bad one.
    /// The value is never repeated: it may be a secret.
    static std::string SettingOverrides(const std::vector<std::string>& overrides);
    /// "" unless the option was given with an empty folder name.
    static std::string DataFolder(std::string_view option, bool given, std::string_view folder);
    /// "" when path names a readable file; a folder or a missing file is refused.
    static std::string ScriptFile(const std::string& path);
};

}  // namespace vellmoor::app
