/*
 * Scales the part of an image that shows into one reusable scratch texture, which the caller then
 * copies to the output. Scale does this afresh each time, while Pan keeps a margin around what
 * shows and reuses the scaled pixels until the view leaves them. Both get the scratch through
 * reserve and fill it through scaleInto, so a Scale in between discards what Pan held. Evict frees
 * the scratch once the clock calls its last use stale.
 */
#include "engine/backend/sdl/SdlCroppedScaling.h"

#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

SdlCroppedScaling::SdlCroppedScaling(SDL_Renderer* renderer, const SdlDrawClock& clock) : mRenderer(renderer), mClock(clock) {}

SdlCroppedScaling::~SdlCroppedScaling() { SdlTextures::Destroy(mScratch); }

// Narrows source to the texels under shown and target to match, at an unchanged scale. One texel
// more is kept on each side, within the source, so that sampling at the edges still finds its
// neighbours. With 100 texels drawn 400 pixels wide from 0 and pixels 100 to 150 shown, texels 24
// to 39 remain, drawn from 96 to 156.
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
    // With no texel left under shown, both rectangles stay uncropped.
    if (right <= left || bottom <= top) return;
    target = {target.x + static_cast<float>(left - source.x) * scaleX, target.y + static_cast<float>(top - source.y) * scaleY,
              static_cast<float>(right - left) * scaleX, static_cast<float>(bottom - top) * scaleY};
    source = {left, top, right - left, bottom - top};
}

SDL_Texture* SdlCroppedScaling::Scale(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to, bool nearest,
                                      int outputWidth, int outputHeight) {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    if (!reserve(format, to.w, to.h, outputWidth, outputHeight)) return nullptr;
    // The scratch is about to be overwritten, so a later Pan must not take it for its own pixels.
    mPanned.Valid = false;
    return scaleInto(texture, source, {0, 0, to.w, to.h}, nearest) ? mScratch : nullptr;
}

// On true, texture, source and target are replaced by a one-to-one copy out of the scratch; on
// false they are untouched, and the caller can still draw with them. The target is taken in whole
// pixels, any fraction being cut off.
bool SdlCroppedScaling::Pan(SDL_Texture*& texture, std::uint64_t image, std::uint64_t revision, SDL_Rect& source,
                            SDL_FRect& target, const SdlPixelRect& shown, int outputWidth, int outputHeight) {
    const SdlPixelRect whole{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                             static_cast<int>(target.h)};
    const SdlPixelRect seen = SdlPixelRect::Intersection(shown, whole);
    if (seen.Empty()) return false;
    // Measured from the image's own corner, not the output's, so a pan shifts wanted while what is
    // held stays put. With the image at -2000 and an output 1000 wide, wanted spans 2000 to 3000;
    // moved to -2050, it spans 2050 to 3050, which a held 1876 to 3124 still covers.
    const SdlPixelRect wanted{seen.X - whole.X, seen.Y - whole.Y, seen.Width, seen.Height};
    // An upright copy's edges are rounded one by one, so its size may change by a pixel as it moves.
    const bool same = mScratch != nullptr && mPanned.Valid && mPanned.Image == image && mPanned.Revision == revision &&
                      mPanned.SourceX == source.x && mPanned.SourceY == source.y && mPanned.SourceWidth == source.w &&
                      mPanned.SourceHeight == source.h && std::abs(mPanned.Width - whole.Width) <= 1 &&
                      std::abs(mPanned.Height - whole.Height) <= 1;
    if (!same || SdlPixelRect::Intersection(wanted, mPanned.Held) != wanted) {
        Uint32 format = 0;
        if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return false;
        // The margin around what shows is what the scratch has room for, less the texel more on
        // each side that cropping keeps.
        const int texelX = static_cast<int>(std::ceil(target.w / static_cast<float>(source.w))) + 2;
        const int texelY = static_cast<int>(std::ceil(target.h / static_cast<float>(source.h))) + 2;
        // An existing scratch may be larger than the output calls for, and its whole size is used.
        const int roomX = std::max(mScratch != nullptr ? mWidth : 0, outputWidth + outputWidth / 4);
        const int roomY = std::max(mScratch != nullptr ? mHeight : 0, outputHeight + outputHeight / 4);
        const int aroundWidth = std::max(seen.Width, roomX - 2 * texelX);
        const int aroundHeight = std::max(seen.Height, roomY - 2 * texelY);
        // A view that left what was held through one side goes on that way (a finger dragging):
        // most of the margin goes ahead of it, a little stays behind for a turn.
        const auto behind = [](int margin, int from, int to, int heldFrom, int heldTo) {
            // Of a margin of 238, 209 goes before the view when it left towards lower coordinates,
            // 29 when it left towards higher ones, and 119 when neither side was crossed.
            if (from < heldFrom) return margin - margin / 8;
            if (to > heldTo) return margin / 8;
            return margin / 2;
        };
        const int marginX = aroundWidth - seen.Width;
        const int marginY = aroundHeight - seen.Height;
        const SdlPixelRect& held = mPanned.Held;
        const int beforeX = same ? behind(marginX, wanted.X, wanted.X + wanted.Width, held.X, held.X + held.Width) : marginX / 2;
        const int beforeY = same ? behind(marginY, wanted.Y, wanted.Y + wanted.Height, held.Y, held.Y + held.Height) : marginY / 2;
        const SdlPixelRect around{seen.X - beforeX, seen.Y - beforeY, aroundWidth, aroundHeight};
        SDL_Rect from = source;
        SDL_FRect to = target;
        CropToShown(from, to, around);
        const SDL_Rect into{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
        if (into.w <= 0 || into.h <= 0 || !reserve(format, into.w, into.h, outputWidth, outputHeight) ||
            !scaleInto(texture, from, {0, 0, into.w, into.h}, true)) {
            // The scratch may have been remade or partly drawn by now, so nothing in it counts as
            // held.
            mPanned.Valid = false;
            return false;
        }
        mPanned = {true,    image,       revision,    source.x, source.y, source.w, source.h, whole.Width, whole.Height,
                   {into.x - whole.X, into.y - whole.Y, into.w, into.h}};
        // Cutting to whole pixels or the image's edge can leave the held area short of what shows;
        // the caller's own copy is then used.
        if (SdlPixelRect::Intersection(wanted, mPanned.Held) != wanted) return false;
    }
    // Reusing held pixels does not pass through reserve, so the use is stamped here to keep Evict
    // from freeing a scratch still in use.
    mLastDraw = mClock.Now();
    texture = mScratch;
    source = {wanted.X - mPanned.Held.X, wanted.Y - mPanned.Held.Y, wanted.Width, wanted.Height};
    target = {static_cast<float>(seen.X), static_cast<float>(seen.Y), static_cast<float>(seen.Width),
              static_cast<float>(seen.Height)};
    return true;
}

// Makes the scratch anew only when there is none, its format differs or it is too small, which
// also loses the panned pixels. For an output 800 wide it is at least 1000 wide.
bool SdlCroppedScaling::reserve(std::uint32_t format, int width, int height, int outputWidth, int outputHeight) {
    if (mScratch == nullptr || mFormat != format || mWidth < width || mHeight < height) {
        SdlTextures::Destroy(mScratch);
        mPanned.Valid = false;
        // Room for the overhang of the edge texels as the zoom changes, so it is rarely made again.
        mWidth = std::max(width, outputWidth + outputWidth / 4);
        mHeight = std::max(height, outputHeight + outputHeight / 4);
        mFormat = format;
        mScratch = SDL_CreateTexture(mRenderer, format, SDL_TEXTUREACCESS_TARGET, mWidth, mHeight);
        if (mScratch == nullptr) return false;
    }
    mLastDraw = mClock.Now();
    return true;
}

// With nearest, the texture is left at linear sampling afterwards, whether or not the copy
// succeeded.
bool SdlCroppedScaling::scaleInto(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to, bool nearest) {
    if (nearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const bool scaled = SdlTextures::ScaleInto(mRenderer, mScratch, texture, source, to);
    if (scaled) ++mCalls;
    if (nearest) {
        // SDL reads the sampling when the copy runs, so it runs before the sampling goes back.
        SDL_RenderFlush(mRenderer);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return scaled;
}

void SdlCroppedScaling::Evict() {
    if (mScratch == nullptr || !mClock.Stale(mLastDraw)) return;
    SdlTextures::Destroy(mScratch);
    mPanned.Valid = false;
}

}  // namespace engine
