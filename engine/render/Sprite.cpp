/*
 * Builds sprites, taking a missing rectangle or name from the texture, and derives texture
 * coordinates from the pixel rectangle.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot, std::string name)
    : mTexture(std::move(texture)), mRect(pixelRect), mPivot(pivot), mName(std::move(name)) {
    // One non-positive side is enough to select the whole texture, and the given offset is then
    // dropped too.
    if ((mRect.Width <= 0.0f || mRect.Height <= 0.0f) && mTexture) {
        mRect = {0.0f, 0.0f, static_cast<float>(mTexture->Width()), static_cast<float>(mTexture->Height())};
    }
    if (mName.empty() && mTexture) mName = mTexture->Name();
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot,
                                             std::string name) {
    return std::make_shared<const Sprite>(std::move(texture), pixelRect, pivot, std::move(name));
}

Rect Sprite::UvRect() const {
    if (!mTexture || mTexture->Width() <= 0 || mTexture->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(mTexture->Width());
    const float h = static_cast<float>(mTexture->Height());
    // A rectangle 64 wide at x 128 of a 256-pixel texture gives X 0.5 and Width 0.25.
    return {mRect.X / w, mRect.Y / h, mRect.Width / w, mRect.Height / h};
}

}  // namespace engine
