// Placing tutorial elements at points given in their parent's space. The tutorial layer hangs
// its elements from points of the canvas (canvas units from the centre); these helpers turn a
// screen point into such a local point and move an element there whatever its anchors are.
// The round pointers (the tap ring, the finger tip, the hint marker) are drawn in code, as the
// package has no pictures for them.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace vellmoor::tutorial::tutorplacement {

/// A screen point (pixels, origin lower-left) in the local space of the element's parent; the
/// screen point itself when the element has no parent rectangle.
engine::Vec2 ScreenToParentLocal(const engine::RectTransform& element, engine::Vec2 screen);
/// Moves the element so that its pivot sits at a point of its parent's local space.
void PlaceAtParentLocal(engine::RectTransform& element, engine::Vec2 localPoint);
/// The element's pivot in screen pixels.
engine::Vec2 PivotOnScreen(const engine::RectTransform& element);
/// A white ring ringWidth pixels wide (a disc with 0) in a 96-pixel square, its edges smoothed
/// over one pixel; images and sprite renderers tint it.
std::shared_ptr<const engine::Sprite> RoundSprite(const std::string& name, float ringWidth);

}  // namespace vellmoor::tutorial::tutorplacement
