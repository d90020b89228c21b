// The back key (a phone's back button, the desktop's Escape) for the game. It closes the top
// popup as a tap on the popup's close button would; with no popup open, in a level in play
// (its input on, no screen over it), it opens the pause screen as the pause button would.
// Anything else it leaves alone: a popup without a close button (an ad on its way), a hint or
// a tutorial holding the level, the start and pause screens. It never leaves the game.
#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string_view>

namespace engine {
class Button;
class World;
}  // namespace engine

namespace vellmoor::app {

class BackKeyHandler final : public engine::Component {
public:
    /// The names of the buttons that close a popup, in the order they are looked for (the
    /// options and help screens close with their OK).
    static constexpr std::array<std::string_view, 3> CLOSE_BUTTONS{"closeBtn", "closebtn", "okBtn"};

    void Update() override;

    /// What the back key presses now, or nullptr.
    static engine::Button* Target(engine::World& world);
};

}  // namespace vellmoor::app
