// The help popup of the start/pause screen: static content and an OK button that closes it.
// Opening and closing are reported to the game events.
#pragma once

#include "src/ui/BaseScreen.h"

namespace engine {
class Button;
}

namespace vellmoor::ui {

class HelpScreen final : public BaseScreen {
public:
    engine::Button* okBtn = nullptr;

    void Show();

    void Awake() override;
    void OnDestroy() override;

private:
    void onOkClick();
};

}  // namespace vellmoor::ui
