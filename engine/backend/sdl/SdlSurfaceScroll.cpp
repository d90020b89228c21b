/*
 * Works out one horizontal byte span that serves every row, then copies it row by row in place,
 * with the sign of dy choosing the row order.
 */
#include "engine/backend/sdl/SdlSurfaceScroll.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

bool SdlSurfaceScroll::Move(SDL_Surface* surface, int dx, int dy) {
    const int width = surface->w;
    const int height = surface->h;
    if (std::abs(dx) >= width || std::abs(dy) >= height) return true;
    const bool locks = SDL_MUSTLOCK(surface);
    if (locks && SDL_LockSurface(surface) != 0) return false;
    const int bytesPerPixel = surface->format->BytesPerPixel;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(width - std::abs(dx)) * bytesPerPixel;
    // With 4 bytes per pixel and a width of 10, dx 3 copies 28 bytes from offset 0 to 12, and dx
    // -3 from 12 to 0.
    const std::size_t from = static_cast<std::size_t>(std::max(0, -dx)) * bytesPerPixel;
    const std::size_t to = static_cast<std::size_t>(std::max(0, dx)) * bytesPerPixel;
    const auto moveRow = [&](int y) {
        std::memmove(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch + to,
                     pixels + static_cast<std::ptrdiff_t>(y - dy) * surface->pitch + from, rowBytes);
    };
    // Moving down, the rows below are written first, so that none is overwritten before it is read.
    if (dy > 0) {
        for (int y = height - 1; y >= dy; --y) moveRow(y);
    } else {
        // With dy 0 a row is its own source, which is why the copy must be a memmove.
        for (int y = 0; y < height + dy; ++y) moveRow(y);
    }
    if (locks) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace engine
