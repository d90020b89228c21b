/*
 * Converts points between world, viewport and screen space for an orthographic view, and lists a
 * world's cameras in drawing order. The conversions derive the visible half extents from
 * mOrthographicSize and the aspect of PixelRect, so a change of screen size or viewport shows at
 * the next call. The world and screen pair is composed from the two viewport steps, while
 * WorldToScreenMatrix folds the same mapping into one map and has to stay in agreement with them.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps the size above zero, because the conversions divide by the visible height.
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-4f;

}  // namespace

// Registered from waking until destruction, disabled or not, so Main and AllByDepth have to filter
// for active cameras themselves.
void Camera::Awake() { ComponentRegistry<Camera>::Of(GetWorld()).Add(this); }

void Camera::OnDestroy() { ComponentRegistry<Camera>::Of(GetWorld()).Remove(this); }

Camera* Camera::Main() {
    for (Camera* camera : ComponentRegistry<Camera>::Of(World::Current()).Items()) {
        if (camera->IsActiveAndEnabled() && camera->Owner().Tag() == MAIN_CAMERA_TAG) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllByDepth(World& world) {
    std::vector<Camera*> cameras;
    AllByDepth(world, cameras);
    return cameras;
}

void Camera::AllByDepth(World& world, std::vector<Camera*>& out) {
    const auto& all = ComponentRegistry<Camera>::Of(world).Items();
    out.assign(all.begin(), all.end());
    std::erase_if(out, [](const Camera* c) { return !c->IsActiveAndEnabled(); });
    // Insertion sort: stable, in place (stable_sort takes a buffer) and there are few cameras.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict comparison never swaps equal depths, so ties keep their registry order.
        for (std::size_t j = i; j > 0 && out[j]->mDepth < out[j - 1]->mDepth; --j) std::swap(out[j], out[j - 1]);
    }
}

void Camera::SetOrthographicSize(float size) { mOrthographicSize = std::max(size, MIN_ORTHOGRAPHIC_SIZE); }

void Camera::SetViewportRect(Rect v) {
    const float x0 = Clamp01(v.X);
    const float y0 = Clamp01(v.Y);
    // The far edge is taken from the unclamped X, so a rectangle hanging over the left side is cut
    // and not shifted: X = -0.25 with width 0.5 becomes 0 to 0.25.
    const float x1 = Clamp01(v.X + std::max(v.Width, 0.0f));
    const float y1 = Clamp01(v.Y + std::max(v.Height, 0.0f));
    mViewport = {x0, y0, x1 - x0, y1 - y0};
}

Rect Camera::PixelRect() const {
    const Screen& screen = GetWorld().Static<Screen>();
    const float w = static_cast<float>(screen.Width());
    const float h = static_cast<float>(screen.Height());
    return {mViewport.X * w, mViewport.Y * h, mViewport.Width * w, mViewport.Height * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // A rectangle without height would divide by zero, so it counts as square.
    return r.Height > 0.0f ? r.Width / r.Height : 1.0f;
}

Rect Camera::WorldViewBounds() const {
    // All four corners are needed, as with a turned camera any of them can be the outermost.
    const Vec2 corners[4] = {ViewportToWorldPoint({0, 0}).XY(), ViewportToWorldPoint({1, 0}).XY(),
                             ViewportToWorldPoint({1, 1}).XY(), ViewportToWorldPoint({0, 1}).XY()};
    return Affine2::Bounds(corners);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& t = GetTransform();
    const Vec3 eye = t.Position();
    const float halfH = mOrthographicSize;
    const float halfW = mOrthographicSize * Aspect();
    // The opposite rotation turns the world into the camera's axes; the eye is subtracted first so
    // that the turn is about the camera.
    const Affine2 view = Affine2::FromTrs({}, -t.Rotation(), {1.0f, 1.0f});
    const Vec2 local = view.Apply(world.XY() - eye.XY());
    // With size 5, a point 5 units above an unturned camera gives 0.5 + 5 / 10 = 1, the upper
    // edge.
    return {0.5f + local.X / (2.0f * halfW), 0.5f + local.Y / (2.0f * halfH), world.Z - eye.Z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Transform& t = GetTransform();
    const Vec3 eye = t.Position();
    const float halfH = mOrthographicSize;
    const float halfW = mOrthographicSize * Aspect();
    // Undoes the scaling of WorldToViewportPoint: viewport y = 1 at size 5 gives (1 - 0.5) * 2 * 5
    // = 5 units above the eye.
    const Vec2 local{(viewport.X - 0.5f) * 2.0f * halfW, (viewport.Y - 0.5f) * 2.0f * halfH};
    const Affine2 turn = Affine2::FromTrs({}, t.Rotation(), {1.0f, 1.0f});
    return {eye.XY() + turn.Apply(local), eye.Z + viewport.Z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Rect r = PixelRect();
    return {r.X + viewport.X * r.Width, r.Y + viewport.Y * r.Height, viewport.Z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect r = PixelRect();
    // An empty pixel rectangle has no inverse mapping, so the affected coordinate becomes 0.
    return {r.Width > 0.0f ? (screen.X - r.X) / r.Width : 0.0f, r.Height > 0.0f ? (screen.Y - r.Y) / r.Height : 0.0f,
            screen.Z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Affine2 Camera::WorldToScreenMatrix() const {
    const Transform& t = GetTransform();
    const Rect r = PixelRect();
    const float halfH = mOrthographicSize;
    const float halfW = mOrthographicSize * Aspect();
    // screen = pixel rect centre + scale * rotate(-angle) * (world - eye)
    const Affine2 toView = Affine2::FromTrs({}, -t.Rotation(), {1.0f, 1.0f}) * Affine2::Translation(-t.Position().XY());
    const Affine2 toPixels = Affine2::Translation(r.Center()) *
                             Affine2::Scaling({r.Width / (2.0f * halfW), r.Height / (2.0f * halfH)});
    // The right factor applies first. A rectangle 100 pixels high at size 5 scales by 100 / 10 =
    // 10 pixels per unit, and the eye lands on its centre.
    return toPixels * toView;
}

}  // namespace engine
