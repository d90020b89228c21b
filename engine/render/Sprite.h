// A sprite: a rectangle of a texture with a pivot. One world unit per source pixel, so a sprite
// is as large in the world as its rectangle is in pixels (before its object's scale).
//
// Pixel rectangles have their origin at the texture's lower-left corner, y up, like the world.
// The pivot is normalised within the rectangle: (0, 0) is its lower-left corner, (0.5, 0.5) its
// centre. Sprites are immutable and shared.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class Sprite final {
public:
    /// A rectangle of the texture; an empty rectangle means the whole texture.
    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect = {}, Vec2 pivot = {0.5f, 0.5f}, std::string name = {});

    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect = {},
                                                Vec2 pivot = {0.5f, 0.5f}, std::string name = {});

    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    const std::string& Name() const { return mName; }
    /// The rectangle in texture pixels (origin lower-left).
    Rect PixelRect() const { return mRect; }
    Vec2 Pivot() const { return mPivot; }
    /// Size in world units (= pixels).
    Vec2 Size() const { return mRect.Size(); }
    /// The rectangle in normalised texture coordinates (0..1, origin lower-left).
    Rect UvRect() const;
    /// The sprite's extent in its object's local space: the pivot at the origin.
    Rect LocalBounds() const { return {-mPivot.X * mRect.Width, -mPivot.Y * mRect.Height, mRect.Width, mRect.Height}; }

private:
    std::shared_ptr<Texture> mTexture;
    Rect mRect;
    Vec2 mPivot;
    std::string mName;
};

}  // namespace engine
