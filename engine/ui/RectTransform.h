// The rectangle of a UI element, laid out against its parent's rectangle.
//
// Anchors (normalised 0..1 points of the parent rectangle) say where the element hangs: equal
// anchors pin a point, different ones stretch the element with the parent. Sizes and positions
// are in canvas units (screen pixels divided by the canvas scale):
//   size = parent size × (anchor max − anchor min) + size delta;
//   the element's pivot sits at the anchored position from the anchor reference point (the
//   point of the anchor rectangle at the pivot's fractions);
//   offset min / max = the distances of the lower-left / upper-right corners from the anchor
//   min / max points (setting them keeps the other corner in place).
// The rectangle is given in the element's own local space, its pivot at the origin.
//
// The anchored position is the truth for the element's position; its Transform's local x and y
// follow from it whenever the layout is read. Writing the Transform's local position directly
// (a tween, a script) is taken as a move: the next read turns it back into an anchored position.
// A new element sits at its anchor (anchored position zero), whatever its Transform held before.
// The element's rotation and scale stay the Transform's own. A root canvas's rectangle is the
// canvas itself (see Canvas); an element whose parent has no RectTransform lays out against a
// parent rectangle of size zero.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vec2 anchor);
    /// Both anchors at once, keeping the anchored position and size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return mPivot; }
    /// Moves the pivot without moving the rectangle's position in the anchor frame (the
    /// anchored position is kept, as a designer changing the pivot would see).
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);
    /// Makes the element fill its parent with the given insets (left/bottom, right/top).
    void Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});

    /// The rectangle in local space (pivot at the origin).
    Rect GetRect() const;
    /// Width and height of the rectangle.
    Vec2 Size() const { return GetRect().Size(); }
    /// Local space of this element to screen pixels (through its root canvas).
    Affine2 LocalToScreen() const;
    /// The rectangle's corners in screen pixels (lower-left, lower-right, upper-right, upper-left).
    void ScreenCorners(Vec2 (&out)[4]) const;
    /// The axis-aligned screen rectangle around the element.
    Rect ScreenRect() const;
    /// Whether a screen point lies inside the (possibly turned) rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;

    /// The root canvas above this element (itself included), or nullptr.
    Canvas* RootCanvas() const;
    /// The parent's RectTransform, or nullptr.
    RectTransform* ParentRect() const;

    /// Brings the Transform's local position in line with the anchored position (reading a move
    /// made through the Transform first). Called by every layout read; cheap when nothing moved.
    void SyncTransform() const;
    /// As GetRect and SyncTransform, with the parent's rectangle already known (a walk down the
    /// tree). Not for a root canvas, whose rectangle is the canvas.
    Rect RectWithin(const Rect& parent) const;
    void SyncWithin(const Rect& parent) const;

private:
    Rect parentRect() const;
    Vec2 anchorReference(const Rect& parent) const;

    Vec2 mAnchorMin{0.5f, 0.5f};
    Vec2 mAnchorMax{0.5f, 0.5f};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mSizeDelta{100.0f, 100.0f};
    mutable Vec2 mAnchoredPosition{};
    mutable Vec2 mAppliedLocal{};
    mutable bool mApplied = false;
};

}  // namespace engine
