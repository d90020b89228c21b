/*
 * Derives a canvas's scale, size and transform from the pixel rectangle it covers. TargetPixelRect
 * picks that rectangle, and ScaleFactor, Size and CanvasToScreen compute from it afresh on each
 * call, so a resized screen or changed camera needs no notice. Refresh stores its result in the
 * root object's transform, so a new mode or camera shows there only from the next Refresh. A
 * per-World registry, joined in Awake and left in OnDestroy, lets RootsInDrawOrder find the
 * canvases.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace engine {
namespace {

// How far in front of its camera a camera-mode canvas sits.
constexpr float CAMERA_PLANE_DISTANCE = 100.0f;

}  // namespace

void Canvas::Awake() {
    ComponentRegistry<Canvas>::Of(GetWorld()).Add(this);
    Refresh();
}

void Canvas::OnDestroy() { ComponentRegistry<Canvas>::Of(GetWorld()).Remove(this); }

std::vector<Canvas*> Canvas::RootsInDrawOrder(World& world) {
    std::vector<Canvas*> roots;
    RootsInDrawOrder(world, roots);
    return roots;
}

void Canvas::RootsInDrawOrder(World& world, std::vector<Canvas*>& out) {
    const auto& all = ComponentRegistry<Canvas>::Of(world).Items();
    out.assign(all.begin(), all.end());
    // Registration lasts from Awake to OnDestroy, so disabled and nested canvases are in the list
    // too and are dropped here on each call.
    std::erase_if(out, [](const Canvas* c) { return !c->IsActiveAndEnabled() || !c->IsRoot(); });
    // Insertion sort: stable, in place (stable_sort takes a buffer) and there are few canvases.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict comparison never swaps equals: orders 1, 0, 1 become 0, 1, 1 with both 1s
        // still in registry order.
        for (std::size_t j = i; j > 0 && out[j]->mSortingOrder < out[j - 1]->mSortingOrder; --j) {
            std::swap(out[j], out[j - 1]);
        }
    }
}

Camera* Canvas::WorldCamera() const {
    if (mCamera == nullptr) return nullptr;
    // The pointer may outlive its camera; only a camera still in the World counts.
    const auto& cameras = ComponentRegistry<Camera>::Of(GetWorld()).Items();
    // Only the address is compared here; mCamera is dereferenced below only once it has been
    // found.
    const bool alive = std::find(cameras.begin(), cameras.end(), mCamera) != cameras.end();
    return alive && mCamera->IsActiveAndEnabled() ? mCamera : nullptr;
}

bool Canvas::IsRoot() const {
    for (const GameObject* o = Owner().Parent(); o != nullptr; o = o->Parent()) {
        // The walk starts at the parent, so the object's own canvas does not count. Whether a
        // canvas above is enabled is not asked: a disabled one still makes this one nested.
        if (o->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

Rect Canvas::TargetPixelRect() const {
    if (mMode == RenderMode::ScreenSpaceCamera) {
        if (const Camera* camera = WorldCamera()) return camera->PixelRect();
    }
    const Screen& screen = GetWorld().Static<Screen>();
    return {0.0f, 0.0f, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Owner().GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->Enabled()) return 1.0f;
    return scaler->ScaleFactorFor(TargetPixelRect().Size());
}

Vec2 Canvas::Size() const { return TargetPixelRect().Size() / ScaleFactor(); }

Affine2 Canvas::CanvasToScreen() const {
    const float scale = ScaleFactor();
    // Scales first, then moves the origin to the target's centre: at scale 2 on an 800 by 600
    // screen, canvas point (10, 0) lands on pixel (420, 300).
    return Affine2::Translation(TargetPixelRect().Center()) * Affine2::Scaling({scale, scale});
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 screen) const { return CanvasToScreen().Inverse().Apply(screen); }

void Canvas::Refresh() {
    // A nested canvas keeps its own transform, since the root's placement already carries it.
    if (!IsRoot()) return;
    Transform& t = GetTransform();
    const float scale = ScaleFactor();
    const Rect target = TargetPixelRect();
    const Camera* camera = mMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    if (camera == nullptr) {
        t.SetPosition({target.Center(), 0.0f});
        t.SetRotation(0.0f);
        t.SetLocalScale({scale, scale, 1.0f});
        return;
    }
    // Orthographic size 5 over 1000 pixels gives 0.01 world units per pixel. A target without
    // height falls back to 1 instead of dividing by zero.
    const float worldPerPixel = target.Height > 0.0f ? 2.0f * camera->OrthographicSize() / target.Height : 1.0f;
    t.SetPosition(camera->ScreenToWorldPoint({target.Center(), CAMERA_PLANE_DISTANCE}));
    t.SetRotation(camera->GetTransform().Rotation());
    t.SetLocalScale({scale * worldPerPixel, scale * worldPerPixel, 1.0f});
}

}  // namespace engine
