// A 2D affine map (a 2×2 linear part and a translation): the composed transform of an object
// chain, of a camera's world-to-screen mapping, or of a canvas to the screen. Composing it once
// per object is what keeps building a frame linear in the number of objects.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2 final {
    // x' = A * x + B * y + Tx;  y' = C * x + D * y + Ty
    float A = 1.0f;
    float B = 0.0f;
    float C = 0.0f;
    float D = 1.0f;
    float Tx = 0.0f;
    float Ty = 0.0f;

    constexpr Vec2 Apply(Vec2 p) const { return {A * p.X + B * p.Y + Tx, C * p.X + D * p.Y + Ty}; }
    /// The linear part only (a direction or an extent).
    constexpr Vec2 ApplyVector(Vec2 v) const { return {A * v.X + B * v.Y, C * v.X + D * v.Y}; }
    /// This map after `inner`: (this ∘ inner)(p) = this(inner(p)).
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {A * inner.A + B * inner.C, A * inner.B + B * inner.D,
                C * inner.A + D * inner.C, C * inner.B + D * inner.D,
                A * inner.Tx + B * inner.Ty + Tx, C * inner.Tx + D * inner.Ty + Ty};
    }
    /// The corners of a rectangle mapped: lower-left, lower-right, upper-right, upper-left.
    void MapCorners(Rect r, Vec2 (&out)[4]) const;
    /// The axis-aligned rectangle around a mapped rectangle.
    Rect MapBounds(Rect r) const;
    /// Whether a point lies in the image of a local rectangle (edges included); never for a
    /// singular map.
    bool ContainsMapped(Rect local, Vec2 point) const;
    /// The axis-aligned rectangle around four points.
    static Rect Bounds(const Vec2 (&points)[4]);
    constexpr float Determinant() const { return A * D - B * C; }
    /// The inverse map; the zero map when singular (an object scaled to zero).
    Affine2 Inverse() const;

    static Affine2 Translation(Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.X, t.Y}; }
    static Affine2 Scaling(Vec2 s) { return {s.X, 0.0f, 0.0f, s.Y, 0.0f, 0.0f}; }
    /// Translate ∘ rotate (degrees, counter-clockwise) ∘ scale: one Transform's local map.
    static Affine2 FromTrs(Vec2 position, float degrees, Vec2 scale);
    /// The local map of one transform (its parent chain not included).
    static Affine2 Local(const Transform& transform);
    /// Local space of the transform to world space, the whole parent chain composed.
    static Affine2 LocalToWorld(const Transform& transform);
};

}  // namespace engine
