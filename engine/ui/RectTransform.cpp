/*
 * Resolves a UI element's rectangle from its parent's and keeps the Transform's local position in
 * step with the anchored position. Rectangles are found by recursion up the parents, ending at a
 * root canvas or at a parent without a RectTransform. SyncWithin carries changes both ways, and
 * the setters depend on it: they sync before changing a layout value, to take in a pending
 * Transform move, and again afterwards to write the result.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

bool isRootCanvas(const GameObject& o) {
    const Canvas* c = o.GetComponent<Canvas>();
    return c != nullptr && c->IsRoot();
}

}  // namespace

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = Owner().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (GameObject* o = &Owner(); o != nullptr; o = o->Parent()) {
        // The walk goes on after a match, so the topmost canvas wins over nested ones.
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Vec2 RectTransform::anchorReference(const Rect& p) const {
    const Vec2 min{p.X + mAnchorMin.X * p.Width, p.Y + mAnchorMin.Y * p.Height};
    const Vec2 max{p.X + mAnchorMax.X * p.Width, p.Y + mAnchorMax.Y * p.Height};
    return min + Vec2::Scale(max - min, mPivot);
}

void RectTransform::SyncTransform() const {
    if (!isRootCanvas(Owner())) SyncWithin(parentRect());
}

void RectTransform::SyncWithin(const Rect& parent) const {
    Transform& t = GetTransform();
    const Vec3 local = t.LocalPosition();
    const Vec2 reference = anchorReference(parent);
    // A position other than the one last written here means someone moved the Transform. With
    // reference 10 and last written 15, a move to 20 gives anchored position 10. This must run
    // before the position is written back, or the move would be lost. On the first sync nothing
    // has been written yet, so the Transform's position is ignored.
    if (mApplied && local.XY() != mAppliedLocal) mAnchoredPosition = local.XY() - reference;
    const Vec2 wanted = reference + mAnchoredPosition;
    if (local.XY() != wanted) t.SetLocalPosition({wanted, local.Z});
    mAppliedLocal = wanted;
    mApplied = true;
}

Rect RectTransform::GetRect() const {
    if (const Canvas* c = Owner().GetComponent<Canvas>(); c != nullptr && c->IsRoot()) {
        const Vec2 s = c->Size();
        return {-0.5f * s.X, -0.5f * s.Y, s.X, s.Y};
    }
    return RectWithin(parentRect());
}

// A parent 200 wide with anchors 0..1 and size delta -20 gives width 180; pivot 0.5 puts the left
// edge at -90.
Rect RectTransform::RectWithin(const Rect& parent) const {
    const Vec2 size = Vec2::Scale(parent.Size(), mAnchorMax - mAnchorMin) + mSizeDelta;
    return {-mPivot.X * size.X, -mPivot.Y * size.Y, size.X, size.Y};
}

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, mAnchorMax); }

void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(mAnchorMin, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // A pending move has to be measured against the old anchors, before they change the reference
    // point.
    SyncTransform();
    mAnchorMin = min;
    mAnchorMax = max;
    SyncTransform();
}

void RectTransform::SetPivot(Vec2 pivot) {
    SyncTransform();
    mPivot = pivot;
    SyncTransform();
}

Vec2 RectTransform::AnchoredPosition() const {
    SyncTransform();
    return mAnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SyncTransform();
    mAnchoredPosition = position;
    SyncTransform();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    SyncTransform();
    mSizeDelta = delta;
    SyncTransform();
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vec2::Scale(mSizeDelta, mPivot); }

Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + Vec2::Scale(mSizeDelta, Vec2{1.0f, 1.0f} - mPivot); }

// With pivot 0.5, size delta 100 and anchored position 0, the offsets are -50 and 50. Setting the
// minimum to -30 gives size delta 80 and position 10, so the maximum stays 50. Reading the old
// offset already syncs.
void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    mSizeDelta -= change;
    mAnchoredPosition += Vec2::Scale(change, Vec2{1.0f, 1.0f} - mPivot);
    SyncTransform();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    mSizeDelta += change;
    mAnchoredPosition += Vec2::Scale(change, mPivot);
    SyncTransform();
}

// The second offset is measured from the parent's upper-right corner, so an inset there is
// negative: 10 and -10 make the element 20 smaller than its parent.
void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetOffsetMin(offsetMin);
    SetOffsetMax(offsetMax);
}

Affine2 RectTransform::LocalToScreen() const {
    const Canvas* root = RootCanvas();
    Affine2 m;
    for (const GameObject* o = &Owner(); o != nullptr; o = o->Parent()) {
        // The canvas map stands in for the root's own Transform, which is not applied. Without a
        // root canvas the result is the product of all the local transforms.
        if (root != nullptr && o == &root->Owner()) return root->CanvasToScreen() * m;
        // Syncing comes first, because the next step reads the Transform's position.
        if (const auto* rt = o->GetComponent<RectTransform>()) rt->SyncTransform();
        m = Affine2::Local(o->GetTransform()) * m;
    }
    return m;
}

void RectTransform::ScreenCorners(Vec2 (&out)[4]) const { LocalToScreen().MapCorners(GetRect(), out); }

Rect RectTransform::ScreenRect() const { return LocalToScreen().MapBounds(GetRect()); }

bool RectTransform::ContainsScreenPoint(Vec2 screen) const { return LocalToScreen().ContainsMapped(GetRect(), screen); }

}  // namespace engine
