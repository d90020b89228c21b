/*
 * Owns a surface, a software renderer that draws into it, and the drawer that issues the draw
 * calls. Each frame goes through the drawer and is flushed into the surface's memory, which the
 * pixel and PNG readers then access directly.
 */
#include "engine/backend/sdl/SdlOffscreen.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

// The header spells the format as a number, needing no SDL include; this stops the build if the
// two ever differ.
static_assert(SdlOffscreen::FORMAT == SDL_PIXELFORMAT_RGB888);

SdlOffscreen::SdlOffscreen(int width, int height, SdlRenderer::Drawing drawing) {
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, FORMAT);
    if (mSurface == nullptr) throw std::runtime_error(std::string("[SdlOffscreen] no surface: ") + SDL_GetError());
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    if (mRenderer == nullptr) {
        // A constructor that throws never reaches its destructor, so the surface is released here.
        SDL_FreeSurface(mSurface);
        throw std::runtime_error(std::string("[SdlOffscreen] no software renderer: ") + SDL_GetError());
    }
    mDrawer = std::make_unique<SdlRenderer>(mRenderer, FORMAT, drawing, mSurface);
}

SdlOffscreen::~SdlOffscreen() {
    // The drawer was built on the renderer, and the renderer on the surface, so they go in reverse
    // order; left to member destruction, the drawer would outlive both.
    mDrawer.reset();
    SDL_DestroyRenderer(mRenderer);
    SDL_FreeSurface(mSurface);
}

int SdlOffscreen::Width() const { return mSurface->w; }
int SdlOffscreen::Height() const { return mSurface->h; }

const std::vector<SdlRenderer::PixelRect>& SdlOffscreen::Draw(const DrawList& list) {
    const auto& changed = mDrawer->Draw(list);
    // SDL may queue draw calls; without the flush, reading the surface's memory could miss the
    // latest ones.
    SDL_RenderFlush(mRenderer);
    return changed;
}

Color SdlOffscreen::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= mSurface->w || y >= mSurface->h) return Color::Clear();
    // Surface rows run top down while y runs up: in a surface 10 high, y = 0 is row 9.
    const int row = mSurface->h - 1 - y;
    Uint32 value = 0;
    std::memcpy(&value, static_cast<const Uint8*>(mSurface->pixels) + row * mSurface->pitch + x * 4, sizeof value);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, mSurface->format, &r, &g, &b);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

bool SdlOffscreen::SavePng(const std::filesystem::path& file, std::string& error) const {
    // libpng takes whole pixels in a byte order; the surface's are 32-bit words with an unused byte.
    std::vector<std::uint8_t> rgb(std::size_t(mSurface->w) * mSurface->h * 3);
    for (int y = 0; y < mSurface->h; ++y) {
        // Rows are stepped by pitch, in bytes, as a surface row may be longer than its pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mSurface->pixels) + y * mSurface->pitch);
        std::uint8_t* out = &rgb[std::size_t(y) * mSurface->w * 3];
        for (int x = 0; x < mSurface->w; ++x, out += 3) SDL_GetRGB(row[x], mSurface->format, &out[0], &out[1], &out[2]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(mSurface->w);
    image.height = static_cast<png_uint_32>(mSurface->h);
    image.format = PNG_FORMAT_RGB;
    // The row stride of 0 tells libpng the rows are tightly packed, as rgb is filled; a result of
    // 0 means failure.
    if (png_image_write_to_file(&image, file.string().c_str(), 0, rgb.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace engine
