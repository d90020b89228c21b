/*
 * Answers whether a point hits a polygon, for colliders that enter their World's registry in Awake
 * and leave it in OnDestroy. OverlapPoint brings the world point into local space and hands it to
 * ContainsLocal, which tries each edge with onSegment before counting crossings.
 */
#include "engine/input/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {
namespace {

// Points this close to an edge count as on it, so that a tap on a shared border or on the
// outline of a shape is never lost to rounding.
constexpr float EDGE_EPSILON = 1e-4f;

// cross divided by the edge length is the distance from the line; multiplying the limit instead
// avoids a division. For an edge from (0,0) to (10,0) and p (5,0.00005), cross is 0.0005 against a
// limit of 0.001, so p is on it.
bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const Vec2 ap = p - a;
    const float lengthSq = ab.X * ab.X + ab.Y * ab.Y;
    const float cross = ab.X * ap.Y - ab.Y * ap.X;
    // A repeated point makes a zero-length edge. Without this line cross and dot would both be 0
    // and every p would count as on it.
    if (lengthSq == 0.0f) return ap.Length() <= EDGE_EPSILON;
    if (std::fabs(cross) > EDGE_EPSILON * std::sqrt(lengthSq)) return false;
    const float dot = ab.X * ap.X + ab.Y * ap.Y;
    return dot >= -EDGE_EPSILON && dot <= lengthSq + EDGE_EPSILON;
}

}  // namespace

void PolygonCollider2D::Awake() { ComponentRegistry<PolygonCollider2D>::Of(GetWorld()).Add(this); }

void PolygonCollider2D::OnDestroy() { ComponentRegistry<PolygonCollider2D>::Of(GetWorld()).Remove(this); }

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
    const std::size_t n = mPoints.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = mPoints[i];
        const Vec2 b = mPoints[j];
        if (onSegment(p, a, b)) return true;
        // Strict on both ends, so a corner at the height of p is not counted twice, and a
        // horizontal edge is skipped, which keeps the division below from being by zero.
        if ((a.Y > p.Y) != (b.Y > p.Y)) {
            const float x = a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
            if (p.X < x) inside = !inside;
        }
    }
    return inside;
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
    const Affine2 toWorld = Affine2::LocalToWorld(GetTransform());
    // A zero scale flattens the shape and leaves no inverse to apply.
    if (toWorld.Determinant() == 0.0f) return false;
    return ContainsLocal(toWorld.Inverse().Apply(world));
}

int PolygonCollider2D::Layer() const {
    const auto* renderer = Owner().GetComponent<SpriteRenderer>();
    return renderer != nullptr ? renderer->Layer() : 0;
}

int PolygonCollider2D::SortingOrder() const {
    const auto* renderer = Owner().GetComponent<SpriteRenderer>();
    return renderer != nullptr ? renderer->SortingOrder() : 0;
}

}  // namespace engine
