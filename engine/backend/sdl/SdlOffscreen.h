// An off-screen surface drawn by SDL's software renderer: screenshots with no display at all
// (SDL_VIDEODRIVER=dummy is enough; no video subsystem is opened). Pixels can be read back for
// screenshot tests and saved as PNG. The surface has the layout of a desktop window's (32-bit
// XRGB), so that what is drawn here goes through the very copies and blends a window's does.
#pragma once

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class DrawList;

class SdlOffscreen final {
public:
    /// SDL_PIXELFORMAT_RGB888.
    static constexpr std::uint32_t FORMAT = 0x16161804u;

    /// A surface of width × height pixels (at least 1 × 1), drawn as the software renderer draws
    /// a window (only what changed), or as drawing says.
    SdlOffscreen(int width, int height, SdlRenderer::Drawing drawing = SdlRenderer::Drawing::ForRenderer);
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;
    ~SdlOffscreen();

    int Width() const;
    int Height() const;
    /// Draws a frame; the surface then shows it whole. Returns the rectangles redrawn (y down),
    /// valid until the next draw: all of the surface at first, then only what changed.
    const std::vector<SdlRenderer::PixelRect>& Draw(const DrawList& list);
    /// The SDL draw calls the last draw made.
    int DrawCalls() const { return mDrawer->DrawCalls(); }
    /// The pixel at (x, y) in screen pixels, origin lower-left, always opaque; transparent black
    /// outside.
    Color Pixel(int x, int y) const;
    /// Writes the surface as a PNG; false and the reason in error when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<SdlRenderer> mDrawer;
};

}  // namespace engine
