#include "engine/backend/sdl/SdlOffscreen.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

SdlOffscreen::SdlOffscreen(int width, int height) {
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (mSurface == nullptr) throw std::runtime_error(std::string("[SdlOffscreen] no surface: ") + SDL_GetError());
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    if (mRenderer == nullptr) {
        SDL_FreeSurface(mSurface);
        throw std::runtime_error(std::string("[SdlOffscreen] no software renderer: ") + SDL_GetError());
    }
    mDrawer = std::make_unique<SdlRenderer>(mRenderer);
}

SdlOffscreen::~SdlOffscreen() {
    mDrawer.reset();
    SDL_DestroyRenderer(mRenderer);
    SDL_FreeSurface(mSurface);
}

int SdlOffscreen::Width() const { return mSurface->w; }
int SdlOffscreen::Height() const { return mSurface->h; }

const std::vector<SdlRenderer::PixelRect>& SdlOffscreen::Draw(const DrawList& list) {
    const auto& changed = mDrawer->Draw(list);
    SDL_RenderFlush(mRenderer);
    return changed;
}

Color SdlOffscreen::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= mSurface->w || y >= mSurface->h) return Color::Clear();
    const int row = mSurface->h - 1 - y;
    const auto* p = static_cast<const Uint8*>(mSurface->pixels) + row * mSurface->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool SdlOffscreen::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (IMG_SavePNG(mSurface, file.string().c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
