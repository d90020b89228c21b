/*
 * Builds 2D affine maps from transforms and applies them to rectangles and points. FromTrs makes
 * one object's map, and LocalToWorld multiplies such maps up the parent chain. The rectangle
 * queries rest on two pieces: MapCorners with Bounds for enclosing boxes, and Inverse for hit
 * tests.
 */
#include "engine/render/Affine2.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

Affine2 Affine2::Inverse() const {
    const float det = Determinant();
    if (det == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float inv = 1.0f / det;
    const float a = D * inv;
    const float b = -B * inv;
    const float c = -C * inv;
    const float d = A * inv;
    // The translation is undone in the inverted axes: scale 2 with Tx 10 gives a = 0.5 and a new
    // Tx of -5, so x = 10 maps back to 0.
    return {a, b, c, d, -(a * Tx + b * Ty), -(c * Tx + d * Ty)};
}

void Affine2::MapCorners(Rect r, Vec2 (&out)[4]) const {
    out[0] = Apply({r.X, r.Y});
    out[1] = Apply({r.XMax(), r.Y});
    out[2] = Apply({r.XMax(), r.YMax()});
    out[3] = Apply({r.X, r.YMax()});
}

Rect Affine2::MapBounds(Rect r) const {
    Vec2 c[4];
    MapCorners(r, c);
    return Bounds(c);
}

bool Affine2::ContainsMapped(Rect r, Vec2 point) const {
    // The zero map from Inverse would send every point to the origin, which may lie inside r.
    if (Determinant() == 0.0f) return false;
    const Vec2 p = Inverse().Apply(point);
    // min and max keep the test right for a rectangle of negative width or height.
    return p.X >= std::min(r.X, r.XMax()) && p.X <= std::max(r.X, r.XMax()) && p.Y >= std::min(r.Y, r.YMax()) &&
           p.Y <= std::max(r.Y, r.YMax());
}

Rect Affine2::Bounds(const Vec2 (&c)[4]) {
    const float x0 = std::min({c[0].X, c[1].X, c[2].X, c[3].X});
    const float x1 = std::max({c[0].X, c[1].X, c[2].X, c[3].X});
    const float y0 = std::min({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
    const float y1 = std::max({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2 Affine2::FromTrs(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0.0f) return {scale.X, 0.0f, 0.0f, scale.Y, position.X, position.Y};
    const float r = degrees * DEG2RAD;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * scale.X, -sn * scale.Y, sn * scale.X, cs * scale.Y, position.X, position.Y};
}

Affine2 Affine2::Local(const Transform& t) {
    const Vec3 s = t.LocalScale();
    return FromTrs(t.LocalPosition().XY(), t.LocalRotation(), {s.X, s.Y});
}

Affine2 Affine2::LocalToWorld(const Transform& t) {
    Affine2 m = Local(t);
    // Each parent multiplies from the left, so the child's map is applied first.
    for (const Transform* p = t.Parent(); p != nullptr; p = p->Parent()) m = Local(*p) * m;
    return m;
}

}  // namespace engine
