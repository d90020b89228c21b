// The buttons the life-lose screen reports. The life-loss flow (beside it in the game state) decides what each means.
#pragma once

#include <cstdint>

namespace vellmoor::state {

enum class LifeLoseScreenBtnTypes : std::int32_t { Close = 0, Replay = 1 };

}  // namespace vellmoor::state
