// The life-loss flow after a failed level, as the main loop sees it: one run per failed level,
// started by the loop and finished with the player's choice. Runs do not overlap.
#pragma once

#include "engine/task/Completion.h"

#include <cstdint>

namespace vellmoor::state {

/// Why the flow was started; the flow is the same for both.
enum class LifeLoseOnFailManagerRequestTypes : std::int32_t { AddTime = 0, Bomb = 1 };
/// What the main loop does next.
enum class LifeLoseOnFailManagerResultTypes : std::int32_t { RestartLevel = 0, BackToStartScreen = 1 };

class ILifeLoseOnFailManager {
public:
    virtual ~ILifeLoseOnFailManager() = default;
    /// Starts one run; it reports the player's choice once the life-lose screen has closed.
    virtual engine::Completion<LifeLoseOnFailManagerResultTypes> StartLifeLose(
        LifeLoseOnFailManagerRequestTypes reqType) = 0;
};

}  // namespace vellmoor::state
