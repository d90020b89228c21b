#include "src/gameplay/SceneShifter.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace vellmoor::game {

namespace {

// The panel's height and its parent's anchored y.
engine::Vec2 panelExtent(const engine::RectTransform* panel) {
    if (panel == nullptr) return {};
    const auto* parent = panel->ParentRect();
    return {panel->Size().Y, parent != nullptr ? parent->AnchoredPosition().Y : 0.0f};
}

}  // namespace

float SceneShifter::FillSize(engine::Vec2 sceneSizes, float cameraAspect) {
    const float fullHeight = sceneSizes.Y * 0.5f;
    if (!(cameraAspect > 0.0f)) return fullHeight;
    return std::min(fullHeight, sceneSizes.X * 0.5f / cameraAspect);
}

void SceneShifter::InitSceneSizesAndPos(engine::Vec2 sceneSizes, engine::Transform& sceneTr, engine::Camera& cam) {
    cam.SetOrthographicSize(FillSize(sceneSizes, cam.Aspect()));
    const auto top = panelExtent(mTopPanelRT);
    const auto bottom = panelExtent(mBottomPanelRT);
    sceneTr.SetPosition({0.0f, (bottom.X + bottom.Y - (top.X - top.Y)) * 0.5f, 0.0f});
}

}  // namespace vellmoor::game
