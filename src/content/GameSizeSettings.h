// How the scene camera and the side items panel share the screen.
#pragma once

namespace vellmoor::content {

struct GameSizeSettings final {
    /// The camera's half height that shows the whole scene width.
    float CamOrthoSize = 0.0f;
    /// Fraction of the screen width given to the scene camera.
    float CamRectWidth = 1.0f;
    /// Pixels of the scene area.
    int GameScreenWidth = 0;
    /// Pixels left for the items panel.
    int ItemsPanelScreenWidth = 0;
    bool IsCustomAspect = false;
};

}  // namespace vellmoor::content
