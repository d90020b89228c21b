// Places the scene between the HUD's top and bottom panels and sets the scene camera's default
// size: the largest view the picture fills, so no screen shape shows bars beside or above it.
// A picture narrower than the view's shape is shown at its full width (the rest of its height
// is reached by panning), otherwise at its full height. Without panels the scene sits at the
// origin.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace vellmoor::game {

class SceneShifter final : public engine::Component {
public:
    SceneShifter(engine::RectTransform* topPanel, engine::RectTransform* bottomPanel)
        : mTopPanelRT(topPanel), mBottomPanelRT(bottomPanel) {}

    /// The orthographic size at which a scene of that size just fills a view of that aspect.
    static float FillSize(engine::Vec2 sceneSizes, float cameraAspect);

    void InitSceneSizesAndPos(engine::Vec2 sceneSizes, engine::Transform& sceneTr, engine::Camera& cam);

private:
    engine::RectTransform* mTopPanelRT;
    engine::RectTransform* mBottomPanelRT;
};

}  // namespace vellmoor::game
