#include "src/ui/RateGameScreen.h"

namespace vellmoor::ui {

void RateGameScreen::Show(const std::function<void()>& onHideCallback) {
    if (onHideCallback) onHideCallback();
}

}  // namespace vellmoor::ui
