// The rate prompt. It is switched off: Show answers at once without showing anything, so the
// main loop's schedule runs while the player never sees a prompt.
#pragma once

#include "src/ui/BaseScreen.h"

#include <functional>

namespace vellmoor::ui {

class RateGameScreen final : public BaseScreen {
public:
    /// Calls onHideCallback (if any) before returning; nothing is shown, sent or saved.
    void Show(const std::function<void()>& onHideCallback);
};

}  // namespace vellmoor::ui
