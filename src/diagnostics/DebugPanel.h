// The level-jump debug panel of the options screen. Players never see it: it switches itself
// off whenever it is enabled. Its restart handler jumps to the level typed into its input.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace vellmoor {

class DebugPanel final : public engine::Component {
public:
    engine::GameObject* OptionsScreen = nullptr;
    /// The level input's text.
    std::string LevelInput;
    /// Closes the start/pause screen through its restart path.
    std::function<void()> CloseStartScreenForRestart;

    /// The restart button's handler: with a number typed, hide the options screen, jump to
    /// level max(1, n), leave the level and restart.
    void OnRestartClicked();
    /// Fills the input with the current level number.
    void UpdateState();

    void OnEnable() override;
};

}  // namespace vellmoor
