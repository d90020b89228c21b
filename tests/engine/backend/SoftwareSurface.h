// A small surface with SDL's software renderer on it, for testing the renderer's parts one by
// one against the renderer that draws a window in software.
#pragma once

#include <SDL.h>

#include <gtest/gtest.h>

namespace engine::testing {

class SoftwareSurface final {
public:
    /// The layout of a desktop window's surface: 32-bit XRGB.
    static constexpr Uint32 FORMAT = SDL_PIXELFORMAT_RGB888;

    explicit SoftwareSurface(int width = 64, int height = 64)
        : mSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, FORMAT)),
          mRenderer(mSurface != nullptr ? SDL_CreateSoftwareRenderer(mSurface) : nullptr) {
        EXPECT_NE(mRenderer, nullptr) << SDL_GetError();
    }
    SoftwareSurface(const SoftwareSurface&) = delete;
    SoftwareSurface& operator=(const SoftwareSurface&) = delete;
    ~SoftwareSurface() {
        if (mRenderer != nullptr) SDL_DestroyRenderer(mRenderer);
        if (mSurface != nullptr) SDL_FreeSurface(mSurface);
    }

    SDL_Renderer* Renderer() const { return mRenderer; }
    SDL_Surface* Surface() const { return mSurface; }

private:
    SDL_Surface* mSurface;
    SDL_Renderer* mRenderer;
};

}  // namespace engine::testing
