// Puts the level-jump debug panel on the options screen's window: a strip below the window
// with the level it would jump to and its restart button. The panel switches itself off unless
// the build turns the debug panels on, so players never see it. Call inside the construction
// batch of the main canvas, after the options screen exists.
#pragma once

namespace engine {
class World;
}

namespace vellmoor::diagnostics {

class DebugPanelLayout final {
public:
    DebugPanelLayout() = delete;

    static void Build(engine::World& world);
};

}  // namespace vellmoor::diagnostics
