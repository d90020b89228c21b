// Draws a sprite at its object's transform: the sprite's pivot at the object's position, one
// world unit per source pixel, scaled and rotated with the object.
//
// Drawing order among the sprites a camera sees: lower sorting order first; on equal orders the
// larger z first (nearer, smaller z, is drawn over it); then the order the renderers woke in. A renderer draws
// while it is enabled and its object active; a renderer without a sprite draws nothing. The
// layer (0..31) is matched against the cameras' culling masks; it also decides which cameras
// see a hit shape on the same object (see PolygonCollider2D).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer final : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : mSprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.A; }
    void SetAlpha(float alpha) { mColor.A = alpha; }
    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    int Layer() const { return mLayer; }
    /// Clamped to 0..31.
    void SetLayer(int layer) { mLayer = Clamp(layer, 0, 31); }

    /// The shared material (the default sprite material when none was given).
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

    void Awake() override;
    void OnDestroy() override;

    /// The sprite's corners in world space (lower-left, lower-right, upper-right, upper-left).
    void WorldCorners(Vec2 (&out)[4]) const;
    /// The axis-aligned world rectangle around the sprite; empty without a sprite.
    Rect WorldBounds() const;

private:
    std::shared_ptr<const Sprite> mSprite;
    std::shared_ptr<Material> mMaterial;
    Color mColor = Color::White();
    int mSortingOrder = 0;
    int mLayer = 0;
};

}  // namespace engine
