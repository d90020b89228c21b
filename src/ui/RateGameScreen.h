// The rate prompt. It is switched off: Show answers at once without showing anything, so the
// main loop's schedule runs while the player never sees a prompt.
#pragma once

#include "engine/task/Completion.h"
#include "src/ui/BaseScreen.h"

namespace vellmoor::ui {

class RateGameScreen final : public BaseScreen {
public:
    /// Reports that the prompt is done, already on return; nothing is shown, sent or saved.
    engine::Completion<> Show();
};

}  // namespace vellmoor::ui
