// The values screens report when they close and the ways some of them are opened. Callers and
// screens agree on these through UIManager; they live with the game state, whose life-loss flow speaks them too.
#pragma once

#include <cstdint>

namespace vellmoor::state {

/// How the start/pause screen is opened.
enum class StartPauseScreenType : std::int32_t { Start = 0, Pause = 1, Finish = 2 };
/// What closed the start/pause screen.
enum class StartPauseBtnTypes : std::int32_t { Play = 0, Restart = 1 };
/// What closed the finish screen: the multiplied or the plain reward was credited.
enum class FinishBtnTypes : std::int32_t { Double = 0, NoThanks = 1 };
/// The time-out screen's buttons.
enum class AddTimeBtnTypes : std::int32_t { AdsBtn = 0, CloseBtn = 1 };
/// The bomb screen's buttons.
enum class BombBtnTypes : std::int32_t { AdBtn = 0, CloseBtn = 1 };
/// The refill screen's panels.
enum class LifeRefillScreenPanelTypes : std::int32_t { None = 0, Lifes = 1, Hints = 2 };
/// What the refill screen reports.
enum class LifeRefillScreenStates : std::int32_t { Close = 0, AddLifesSuccess = 1 };

}  // namespace vellmoor::state
