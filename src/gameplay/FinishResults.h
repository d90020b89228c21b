// How a level ended. FailTime and FailBomb open a rescue screen and never reach the main loop.
#pragma once

#include <cstdint>

namespace vellmoor::gameplay {

enum class FinishResults : std::int32_t {
    FailTime = 0,
    FailBomb = 1,
    RestartByPause = 2,
    RestartByBomb = 3,
    RestartByTime = 4,
    Success = 5,
    Next = 6,
};

}  // namespace vellmoor::gameplay
