/*
 * Builds the mask on the CPU and keeps one at a time. For shrinks the requested size to texels,
 * compares it and the material with what the kept mask was made from, and on a mismatch has
 * Coverage compute the alpha, which it writes into a surface and uploads.
 */
#include "engine/backend/sdl/SdlSpotlightMask.h"

#include "engine/backend/sdl/SdlColour.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/render/Material.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlSpotlightMask::SdlSpotlightMask(SDL_Renderer* renderer) : mRenderer(renderer) {}

SdlSpotlightMask::~SdlSpotlightMask() { SdlTextures::Destroy(mMask); }

std::vector<std::uint8_t> SdlSpotlightMask::Coverage(const Material& material, int width, int height) {
    std::vector<std::uint8_t> alpha(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        // Rows run top-down; the material's coordinates run from -1 (bottom) to 1 (top).
        const float py = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f;
        for (int x = 0; x < width; ++x) {
            // The half texel samples centres: at a width of 4, x gives -0.75, -0.25, 0.25 and
            // 0.75.
            const float px = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
            alpha[std::size_t(y) * width + x] = SdlColour::Channel(material.SpotlightCoverage({px, py}));
        }
    }
    return alpha;
}

SDL_Texture* SdlSpotlightMask::For(const Material& material, int width, int height) {
    // Rounds up, so 101 to 104 pixels all share a 26-texel mask; a size of 0 still gives one
    // texel.
    const int w = std::max(1, (width + DIVISOR - 1) / DIVISOR);
    const int h = std::max(1, (height + DIVISOR - 1) / DIVISOR);
    if (mMask != nullptr && mSource == &material && mRevision == material.Revision() && mWidth == w && mHeight == h) {
        return mMask;
    }
    SdlTextures::Destroy(mMask);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    const std::vector<std::uint8_t> alpha = Coverage(material, w, h);
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, as a surface may pad them; RGBA32 puts alpha in the fourth
        // byte on any byte order.
        auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x, p += 4) {
            std::fill_n(p, 3, Uint8{255});
            p[3] = alpha[std::size_t(y) * w + x];
        }
    }
    SDL_UnlockSurface(surface);
    mMask = SdlTextures::Upload(mRenderer, surface);
    // Recorded even when the upload gave null: the null check above then makes the next call try
    // again.
    mSource = &material;
    mRevision = material.Revision();
    mWidth = w;
    mHeight = h;
    SDL_FreeSurface(surface);
    return mMask;
}

}  // namespace engine
