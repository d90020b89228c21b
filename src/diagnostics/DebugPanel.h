// The level-jump debug panel of the options screen. Players never see it: unless the build
// setting DEBUG_PANELS is on (test builds), it switches itself off whenever it is enabled. When
// it stays on, it shows the current level in its input, and its restart button jumps to the
// level typed there and closes the start/pause screen through its restart path.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace vellmoor::ui {
class BaseScreen;
}  // namespace vellmoor::ui

namespace vellmoor::diagnostics {

class DebugPanel final : public engine::Component {
public:
    /// The options screen the panel sits on; closed before the restart.
    ui::BaseScreen* OptionsScreen = nullptr;
    engine::Button* restartBtn = nullptr;
    /// The level input's text.
    std::string LevelInput;
    /// Closes the start/pause screen through its restart path.
    std::function<void()> CloseStartScreenForRestart;

    /// The restart button's handler: with a number typed, close the options screen, jump to
    /// level max(1, n), leave the level and restart.
    void OnRestartClicked();
    /// Fills the input with the current level number.
    void UpdateState();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace vellmoor::diagnostics
