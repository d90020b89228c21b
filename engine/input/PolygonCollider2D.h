// A 2D hit shape: a polygon in its object's local space (one world unit per source pixel, like
// the sprite), which may be concave; a point is inside by the even-odd rule, edges included.
// Only enabled colliders of active objects catch pointers. Which cameras see a collider is
// decided by the layer of the SpriteRenderer on the same object (layer 0 without one), and its
// place among overlapping colliders by that renderer's sorting order (see PointerRouter).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class PolygonCollider2D final : public Component {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points) : mPoints(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return mPoints; }
    void SetPoints(std::vector<Vec2> points) { mPoints = std::move(points); }

    /// Whether a point in the object's local space lies in the polygon (fewer than three points:
    /// never).
    bool ContainsLocal(Vec2 local) const;
    /// Whether a world point lies in the polygon as the object's transform places it.
    bool OverlapPoint(Vec2 world) const;

    void Awake() override;
    void OnDestroy() override;

    /// The layer and order of the SpriteRenderer on the same object (0 and 0 without one).
    int Layer() const;
    int SortingOrder() const;

private:
    std::vector<Vec2> mPoints;
};

}  // namespace engine
