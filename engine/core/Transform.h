// Position, rotation and scale of a GameObject relative to its parent.
//
// 2D with a depth: rotation is about the z axis in degrees, counter-clockwise; z is carried for
// callers that order by it but takes no part in the 2D maths. World values compose the parent
// chain on every call (objects are few; nothing is cached that could go stale).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform final {
public:
    explicit Transform(GameObject& owner) : mOwner(owner) {}

    Vec3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec3 p) { mLocalPosition = p; }
    /// Rotation about z in degrees, relative to the parent.
    float LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(float degrees) { mLocalRotation = degrees; }
    Vec3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vec3 s) { mLocalScale = s; }

    /// Position in world units.
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    /// Rotation in world space, degrees.
    float Rotation() const;
    void SetRotation(float degrees);
    /// Scale in world space (product of the chain; exact without skew).
    Vec3 LossyScale() const;

    /// Local point of this object to world space.
    Vec2 TransformPoint(Vec2 local) const;
    /// World point to this object's local space.
    Vec2 InverseTransformPoint(Vec2 world) const;

    GameObject& Owner() const { return mOwner; }
    Transform* Parent() const;

private:
    GameObject& mOwner;
    Vec3 mLocalPosition{};
    float mLocalRotation = 0.0f;
    Vec3 mLocalScale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
