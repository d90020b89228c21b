/*
 * Answers a request for the rate prompt with an already completed result.
 */
#include "src/ui/RateGameScreen.h"

namespace vellmoor::ui {

engine::Completion<> RateGameScreen::Show() { return engine::Completion<>::Done(); }

}  // namespace vellmoor::ui
