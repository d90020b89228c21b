// Placing tutorial elements at points given in their parent's space. The tutorial layer hangs
// its elements from points of the canvas (canvas units from the centre); these helpers turn a
// screen point into such a local point and move an element there whatever its anchors are.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace vellmoor::game::tutorlayout {

/// A screen point (pixels, origin lower-left) in the local space of the element's parent; the
/// screen point itself when the element has no parent rectangle.
engine::Vec2 ScreenToParentLocal(const engine::RectTransform& element, engine::Vec2 screen);
/// Moves the element so that its pivot sits at a point of its parent's local space.
void PlaceAtParentLocal(engine::RectTransform& element, engine::Vec2 localPoint);
/// The element's pivot in screen pixels.
engine::Vec2 PivotOnScreen(const engine::RectTransform& element);

}  // namespace vellmoor::game::tutorlayout
