/*
 * Flies an object along a bent path and removes its own component on arrival. ThrowGO gets two
 * mirrored bend points, takes the one suited to the direction of travel or swaps it when the
 * camera does not see it, and runs path, scale and optional rotation side by side in one sequence.
 */
#include "src/ui/FlyingObject.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

namespace vellmoor::ui {

namespace {

// The point is tested at depth 0, and viewport coordinates from 0 to 1 count as seen, edges
// included.
bool seenByMainCamera(engine::Vec2 point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return false;
    const engine::Vec3 v = camera->WorldToViewportPoint({point.X, point.Y, 0.0f});
    return v.X >= 0.0f && v.X <= 1.0f && v.Y >= 0.0f && v.Y <= 1.0f;
}

}  // namespace

// With start (0, 0), end (2, 0) and offsetPower 1, M is (1, 0) and v is (-1, 0), giving p1 about
// (1.448, 0.894) and p2 about (1.448, -0.894). The two mirror each other across the straight line;
// an offsetPower of 0 puts both on M, which leaves no bend.
void FlyingObject::BendCandidates(engine::Vec2 start, engine::Vec2 end, float offsetPower,
                                  engine::Vec2& p1, engine::Vec2& p2) {
    const engine::Vec2 m{(start.X + end.X) * 0.5f, (start.Y + end.Y) * 0.5f};
    const engine::Vec2 v{offsetPower * (start.X - m.X), offsetPower * (start.Y - m.Y)};
    p1 = {m.X + BEND_COS * v.X + BEND_SIN * v.Y, m.Y - BEND_SIN * v.X + BEND_COS * v.Y};
    p2 = {m.X + BEND_COS * v.X - BEND_SIN * v.Y, m.Y + BEND_SIN * v.X + BEND_COS * v.Y};
}

// Purely horizontal or vertical flights take the second candidate whatever the flag says. Going up
// and left gives the first, or the second with revertMiddlePoint set; going down and left gives
// the first either way.
bool FlyingObject::PrefersFirst(engine::Vec2 start, engine::Vec2 end, bool revertMiddlePoint) {
    const float dx = end.X - start.X;
    const float dy = end.Y - start.Y;
    if (dx == 0.0f || dy == 0.0f) return false;
    if (dy > 0.0f) return (dx < 0.0f) != revertMiddlePoint;
    return dx < 0.0f;
}

void FlyingObject::ThrowGO(engine::Vec3 endPos, float endScale, float speed, engine::Ease easeType,
                           float offsetPower, bool needRotate, bool revertMiddlePoint,
                           std::function<void()> onEndThrow) {
    engine::Transform& tr = GetTransform();
    const engine::Vec3 s = tr.Position();
    const engine::Vec2 start{s.X, s.Y};
    const engine::Vec2 end{endPos.X, endPos.Y};
    engine::Vec2 p1;
    engine::Vec2 p2;
    BendCandidates(start, end, offsetPower, p1, p2);
    const bool first = PrefersFirst(start, end, revertMiddlePoint);
    const engine::Vec2 preferred = first ? p1 : p2;
    const engine::Vec2 bend = seenByMainCamera(preferred) ? preferred : (first ? p2 : p1);
    const engine::Vec2 m{(start.X + end.X) * 0.5f, (start.Y + end.Y) * 0.5f};
    // Halving the way to the bend flattens the arc: M (1, 0) and bend (1.448, -0.894) give a
    // control point near (1.224, -0.447). The last waypoint is endPos itself, so the flight ends
    // at the target's depth.
    const std::array<engine::Vec3, 2> waypoints{
        engine::Vec3{(m.X + bend.X) * 0.5f, (m.Y + bend.Y) * 0.5f, s.Z}, endPos};

    auto& tweens = GetWorld().Tweens();
    mSeq.Kill();
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Append(tweens.Path(tr, waypoints, speed, PATH_RESOLUTION).SetEase(easeType));
    mSeq.Join(tweens.Scale(tr, endScale, speed).SetEase(easeType));
    // The turn is added to the current rotation, so a tilted object ends at the tilt it started
    // with.
    if (needRotate)
        mSeq.Join(
            tweens.LocalRotate(tr, tr.LocalRotation() + TURN_DEGREES, speed).SetEase(easeType));
    mSeq.OnComplete([this, onEndThrow = std::move(onEndThrow)] {
        if (onEndThrow) onEndThrow();
        // The callback runs first and may itself destroy the object, so the component is removed
        // only if it still exists.
        if (!IsDestroyed()) GetWorld().Destroy(*this);
    });
}

void FlyingObject::OnDisable() { mSeq.Kill(); }

void FlyingObject::OnDestroy() { mSeq.Kill(); }

}  // namespace vellmoor::ui
