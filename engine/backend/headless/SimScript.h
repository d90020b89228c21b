// Reads the lines of a harness script into commands. Blank lines and lines starting with '#'
// hold no command. Arguments are separated by spaces or tabs; a command whose last argument
// takes the rest of the line gets it with its inner spaces, trimmed at both ends.
#pragma once

#include "engine/backend/headless/SimArgs.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SimRegistry;
struct SimCommandSpec;

struct SimLine final {
    int Number = 0;
    std::string Name;
    SimArgs Args;
    const SimCommandSpec* Spec = nullptr;
};

class SimScript final {
public:
    /// The command of one line, nothing for a blank or comment line; throws SimError for an
    /// unknown command, a wrong number of arguments or an argument its command refuses.
    static std::optional<SimLine> ParseLine(const SimRegistry& registry, int number, std::string_view text);
};

}  // namespace engine
