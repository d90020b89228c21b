/*
 * Covers a rectangle with copies of a small texture of its colour. Fill gets the texture from
 * swatch, which finds it by colour or makes it, and falls back to a plain fill when that gives
 * null. Finding or making a swatch stamps it with the clock's time, and Evict goes by that stamp.
 */
#include "engine/backend/sdl/SdlSwatches.h"

#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlSwatches::SdlSwatches(SDL_Renderer* renderer, std::uint32_t opaqueFormat, const SdlDrawClock& clock)
    : mRenderer(renderer), mFormat(opaqueFormat), mClock(clock) {}

SdlSwatches::~SdlSwatches() {
    for (Swatch& swatch : mSwatches) SdlTextures::Destroy(swatch.Image);
}

void SdlSwatches::Fill(const SdlPixelRect& area, const SDL_Color& colour) {
    SDL_Texture* image = swatch(colour);
    if (image == nullptr) {
        const SDL_Rect whole = area.ToSdl();
        SDL_SetRenderDrawColor(mRenderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(mRenderer, &whole);
        ++mCalls;
        return;
    }
    // Set at every fill, because colours that differ only in alpha share a swatch and it still
    // carries the last fill's alpha.
    SDL_SetTextureAlphaMod(image, colour.a);
    const int right = area.X + area.Width;
    const int bottom = area.Y + area.Height;
    for (int y = area.Y; y < bottom; y += SWATCH_HEIGHT) {
        for (int x = area.X; x < right; x += SWATCH_WIDTH) {
            // The last column and row are cut to fit: a 600 × 100 area takes four copies, of 512 ×
            // 64, 88 × 64, 512 × 36 and 88 × 36.
            const SDL_Rect from{0, 0, std::min(SWATCH_WIDTH, right - x), std::min(SWATCH_HEIGHT, bottom - y)};
            const SDL_Rect to{x, y, from.w, from.h};
            SDL_RenderCopy(mRenderer, image, &from, &to);
            ++mCalls;
        }
    }
}

SDL_Texture* SdlSwatches::swatch(const SDL_Color& colour) {
    const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    for (Swatch& s : mSwatches) {
        if (s.Rgb != rgb) continue;
        s.LastDraw = mClock.Now();
        return s.Image;
    }
    SDL_Texture* image = SDL_CreateTexture(mRenderer, mFormat, SDL_TEXTUREACCESS_STREAMING, SWATCH_WIDTH, SWATCH_HEIGHT);
    if (image == nullptr) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* surface = nullptr;
    if (SDL_LockTexture(image, nullptr, &pixels, &pitch) == 0) {
        // The surface wraps the locked texture's memory, so filling it writes the texture; it
        // stays null if either the lock or the wrapping fails.
        surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, SWATCH_WIDTH, SWATCH_HEIGHT, 32, pitch, mFormat);
        if (surface != nullptr) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
        SDL_UnlockTexture(image);
    }
    if (surface == nullptr) {
        SdlTextures::Destroy(image);
        return nullptr;
    }
    // Frees the wrapper alone; the pixels belong to the texture.
    SDL_FreeSurface(surface);
    // Without blend mode SDL would ignore the alpha set in Fill.
    SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
    mSwatches.push_back({rgb, image, mClock.Now()});
    return image;
}

void SdlSwatches::Evict() {
    std::erase_if(mSwatches, [&](Swatch& swatch) {
        if (!mClock.Stale(swatch.LastDraw)) return false;
        SdlTextures::Destroy(swatch.Image);
        return true;
    });
}

}  // namespace engine
