#include "src/tutorial/TutorLayout.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace vellmoor::game::tutorlayout {

engine::Vec2 ScreenToParentLocal(const engine::RectTransform& element, engine::Vec2 screen) {
    const auto* parent = element.ParentRect();
    if (parent == nullptr) return screen;
    return parent->LocalToScreen().Inverse().Apply(screen);
}

void PlaceAtParentLocal(engine::RectTransform& element, engine::Vec2 localPoint) {
    // The anchored position is measured from the anchors, the local position from the parent's
    // pivot; moving both by the same amount works for any anchors.
    element.SyncTransform();
    const auto current = element.GetTransform().LocalPosition();
    element.SetAnchoredPosition(element.AnchoredPosition() + (localPoint - engine::Vec2{current.X, current.Y}));
}

engine::Vec2 PivotOnScreen(const engine::RectTransform& element) {
    return element.LocalToScreen().Apply({0.0f, 0.0f});
}

}  // namespace vellmoor::game::tutorlayout
