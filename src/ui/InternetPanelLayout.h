// The connectivity warning panel: a bar at the top of the main canvas, drawn over every screen,
// whose text the connectivity check fills and which it slides in and out (InternetChecker).
//
// It is built at its shown place and handed to the checker before the checker wakes, which
// moves it above the screen and hides it. It never takes a tap: while it shows, the top bar
// and the screens under it stay usable.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace vellmoor::content {
class InternetChecker;
}  // namespace vellmoor::content

namespace vellmoor::ui {

class InternetPanelLayout final {
public:
    static constexpr const char* PANEL = "checkConnectionPanel";
    static constexpr engine::Vec2 SIZE{1240.0f, 130.0f};

    InternetPanelLayout() = delete;

    /// Builds the panel as the last child of canvas (so drawn over the rest) and gives it to
    /// checker; call inside the construction batch that creates the checker.
    static void Build(engine::World& world, engine::GameObject& canvas,
                      content::InternetChecker& checker);
};

}  // namespace vellmoor::ui
