#include "src/gameplay/SceneShifter.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace vellmoor::gameplay {

namespace {

// The panel's height and its parent's anchored y. A panel beside the camera's part of the screen
// (the search list on an ultra-wide screen's side panel) covers none of the scene and counts as
// none.
engine::Vec2 panelExtent(const engine::RectTransform* panel, const engine::Camera& cam) {
    if (panel == nullptr) return {};
    const engine::Rect onScreen = panel->ScreenRect();
    const engine::Rect view = cam.PixelRect();
    if (onScreen.X >= view.XMax() || onScreen.XMax() <= view.X) return {};
    const auto* parent = panel->ParentRect();
    return {panel->Size().Y, parent != nullptr ? parent->AnchoredPosition().Y : 0.0f};
}

}  // namespace

void SceneShifter::InitSceneSizesAndPos(engine::Vec2 sceneSizes, engine::Transform& sceneTr, engine::Camera& cam) {
    cam.SetOrthographicSize(sceneSizes.Y * 0.5f);
    const auto top = panelExtent(mTopPanelRT, cam);
    const auto bottom = panelExtent(mBottomPanelRT, cam);
    sceneTr.SetPosition({0.0f, (bottom.X + bottom.Y - (top.X - top.Y)) * 0.5f, 0.0f});
}

}  // namespace vellmoor::gameplay
