#include "engine/backend/sdl/SdlCroppedScaling.h"

#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

SdlCroppedScaling::SdlCroppedScaling(SDL_Renderer* renderer, const SdlDrawClock& clock) : mRenderer(renderer), mClock(clock) {}

SdlCroppedScaling::~SdlCroppedScaling() { SdlTextures::Destroy(mScratch); }

void SdlCroppedScaling::CropToShown(SDL_Rect& source, SDL_FRect& target, const SdlPixelRect& shown) {
    const float scaleX = target.w / static_cast<float>(source.w);
    const float scaleY = target.h / static_cast<float>(source.h);
    const auto first = [](float from, float scale, int origin) {
        return origin + static_cast<int>(std::floor(from / scale)) - 1;
    };
    const auto last = [](float to, float scale, int origin) { return origin + static_cast<int>(std::ceil(to / scale)) + 1; };
    const int left = std::max(source.x, first(static_cast<float>(shown.X) - target.x, scaleX, source.x));
    const int top = std::max(source.y, first(static_cast<float>(shown.Y) - target.y, scaleY, source.y));
    const int right = std::min(source.x + source.w, last(static_cast<float>(shown.X + shown.Width) - target.x, scaleX, source.x));
    const int bottom =
        std::min(source.y + source.h, last(static_cast<float>(shown.Y + shown.Height) - target.y, scaleY, source.y));
    if (right <= left || bottom <= top) return;
    target = {target.x + static_cast<float>(left - source.x) * scaleX, target.y + static_cast<float>(top - source.y) * scaleY,
              static_cast<float>(right - left) * scaleX, static_cast<float>(bottom - top) * scaleY};
    source = {left, top, right - left, bottom - top};
}

SDL_Texture* SdlCroppedScaling::Scale(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to, bool nearest,
                                      int outputWidth, int outputHeight) {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    if (mScratch == nullptr || mFormat != format || mWidth < to.w || mHeight < to.h) {
        SdlTextures::Destroy(mScratch);
        // Room for the overhang of the edge texels as the zoom changes, so it is rarely made again.
        mWidth = std::max(to.w, outputWidth + outputWidth / 4);
        mHeight = std::max(to.h, outputHeight + outputHeight / 4);
        mFormat = format;
        mScratch = SDL_CreateTexture(mRenderer, format, SDL_TEXTUREACCESS_TARGET, mWidth, mHeight);
        if (mScratch == nullptr) return nullptr;
    }
    mLastDraw = mClock.Now();
    if (nearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const bool scaled = SdlTextures::ScaleInto(mRenderer, mScratch, texture, source, {0, 0, to.w, to.h});
    if (scaled) ++mCalls;
    if (nearest) {
        // SDL reads the sampling when the copy runs, so it runs before the sampling goes back.
        SDL_RenderFlush(mRenderer);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return scaled ? mScratch : nullptr;
}

void SdlCroppedScaling::Evict() {
    if (mScratch != nullptr && mClock.Stale(mLastDraw)) SdlTextures::Destroy(mScratch);
}

}  // namespace engine
