/*
 * Converts points, positions, rotations and scales between an object's own space and world space
 * by walking up the parent links to an object without a parent. The getters combine the parent's
 * world value with the local one; the setters take the parent's world value back out and store
 * only the local field. The parent is looked up through the owning object on each call.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vec2 rotate(Vec2 v, float degrees) {
    const float r = degrees * DEG2RAD;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.X * c - v.Y * s, v.X * s + v.Y * c};
}

}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = mOwner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    // Scale, then rotate, then move; the inverse undoes these backwards. With scale 2, rotation 90
    // and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vec2 p = rotate(Vec2::Scale(local, {mLocalScale.X, mLocalScale.Y}), mLocalRotation) + mLocalPosition.XY();
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* parent = Parent();
    Vec2 p = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    p = rotate(p - mLocalPosition.XY(), -mLocalRotation);
    // An axis scaled to zero has lost its coordinate, so 0 is returned for it instead of dividing
    // by zero.
    return {mLocalScale.X != 0.0f ? p.X / mLocalScale.X : 0.0f, mLocalScale.Y != 0.0f ? p.Y / mLocalScale.Y : 0.0f};
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    if (parent == nullptr) return mLocalPosition;
    return {parent->TransformPoint(mLocalPosition.XY()), parent->Position().Z + mLocalPosition.Z};
}

void Transform::SetPosition(Vec3 p) {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        mLocalPosition = p;
        return;
    }
    mLocalPosition = {parent->InverseTransformPoint(p.XY()), p.Z - parent->Position().Z};
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return (parent != nullptr ? parent->Rotation() : 0.0f) + mLocalRotation;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    mLocalRotation = degrees - (parent != nullptr ? parent->Rotation() : 0.0f);
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (parent == nullptr) return mLocalScale;
    const Vec3 ps = parent->LossyScale();
    return {ps.X * mLocalScale.X, ps.Y * mLocalScale.Y, ps.Z * mLocalScale.Z};
}

}  // namespace engine
