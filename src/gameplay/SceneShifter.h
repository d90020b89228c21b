// Places the scene between the HUD's top and bottom panels and frames its full height with the
// scene camera: every part of the picture is in view at the default size, and a screen wider
// than the picture shows the backdrop colour beside it. Without panels the scene sits at the
// origin; a panel beside the camera's rectangle leaves the scene to the other one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace vellmoor::gameplay {

class SceneShifter final : public engine::Component {
public:
    SceneShifter(engine::RectTransform* topPanel, engine::RectTransform* bottomPanel)
        : mTopPanelRT(topPanel), mBottomPanelRT(bottomPanel) {}

    void InitSceneSizesAndPos(engine::Vec2 sceneSizes, engine::Transform& sceneTr, engine::Camera& cam);

private:
    engine::RectTransform* mTopPanelRT;
    engine::RectTransform* mBottomPanelRT;
};

}  // namespace vellmoor::gameplay
