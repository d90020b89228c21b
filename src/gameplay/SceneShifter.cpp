#include "src/gameplay/SceneShifter.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace vellmoor::game {

namespace {

// The panel's height and its parent's anchored y.
engine::Vec2 panelExtent(const engine::RectTransform* panel) {
    if (panel == nullptr) return {};
    const auto* parent = panel->ParentRect();
    return {panel->Size().Y, parent != nullptr ? parent->AnchoredPosition().Y : 0.0f};
}

}  // namespace

void SceneShifter::InitSceneSizesAndPos(engine::Vec2 sceneSizes, engine::Transform& sceneTr, engine::Camera& cam) {
    cam.SetOrthographicSize(sceneSizes.Y * 0.5f);
    const auto top = panelExtent(mTopPanelRT);
    const auto bottom = panelExtent(mBottomPanelRT);
    sceneTr.SetPosition({0.0f, (bottom.X + bottom.Y - (top.X - top.Y)) * 0.5f, 0.0f});
}

}  // namespace vellmoor::game
