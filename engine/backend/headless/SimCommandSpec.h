// How the harness reads and runs one command: when it may be used, how many arguments it takes,
// how its arguments are checked when the script is read, and what it does.
#pragma once

#include "engine/backend/headless/SimArgs.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace engine {

class SimHarness;

enum class SimPhase {
    BeforeStart,  // while no application runs: before start, or after kill / quit
    DuringPlay,   // while the application runs
    Anytime,
};

struct SimCommandSpec final {
    SimPhase Phase = SimPhase::DuringPlay;
    std::size_t MinArgs = 0;
    std::size_t MaxArgs = 0;
    /// The last argument takes the rest of the line, spaces included.
    bool RestOfLine = false;
    /// Checks the arguments when the script is read; throws SimError for a malformed one.
    std::function<void(const SimArgs&)> Validate;
    /// Runs the command; throws SimError when it cannot act. A value is the command's reply
    /// (dump answers with the snapshot); nothing means {"ok":true}.
    std::function<std::optional<nlohmann::json>(SimHarness&, const SimArgs&)> Run;
};

}  // namespace engine
