// Whether a level is being played. The numeric value is what the preferences store keeps, and a
// saved InGame is what makes the next start resume the saved level.
#pragma once

#include <cstdint>

namespace vellmoor::state {

enum class GameStates : std::int32_t { InGame = 0, Other = 1 };

}  // namespace vellmoor::state
