// Reads the lines of a harness script into commands. Blank lines and lines starting with '#'
// hold no command. Arguments are separated by spaces or tabs; a command whose last argument
// takes the rest of the line gets it with its inner spaces, trimmed at both ends.
//
// `include FILE` stands for the lines of FILE, read relative to the folder of the file that
// includes it, anywhere in a script and to any depth; a file that is missing or includes itself
// (directly or through others) fails the script before anything runs.
#pragma once

#include "engine/backend/headless/SimArgs.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SimRegistry;
struct SimCommandSpec;

struct SimLine final {
    int Number = 0;
    std::string Name;
    SimArgs Args;
    const SimCommandSpec* Spec = nullptr;
};

/// A line of a script file and where it stands, for messages ("FILE:LINE: reason").
struct SimSourceLine final {
    std::string File;
    int Number = 0;
    std::string Text;
};

class SimScript final {
public:
    /// The lines of script, named name (a path), with its includes expanded; false when an
    /// include could not be read, with "FILE:LINE: reason" lines on errors.
    static bool Expand(std::istream& script, const std::string& name, std::vector<SimSourceLine>& lines,
                       std::ostream& errors);
    /// The command of one line, nothing for a blank or comment line; throws SimError for an
    /// unknown command, a wrong number of arguments or an argument its command refuses.
    static std::optional<SimLine> ParseLine(const SimRegistry& registry, int number, std::string_view text);
};

}  // namespace engine
