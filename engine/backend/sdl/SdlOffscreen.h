// An off-screen surface drawn by SDL's software renderer: screenshots with no display at all
// (SDL_VIDEODRIVER=dummy is enough; no video subsystem is opened). Pixels can be read back for
// screenshot tests and saved as PNG.
#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class DrawList;
class SdlRenderer;

class SdlOffscreen final {
public:
    /// A surface of width × height pixels (at least 1 × 1).
    SdlOffscreen(int width, int height);
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;
    ~SdlOffscreen();

    int Width() const;
    int Height() const;
    /// Draws a frame over the whole surface.
    void Draw(const DrawList& list);
    /// The pixel at (x, y) in screen pixels, origin lower-left; transparent black outside.
    Color Pixel(int x, int y) const;
    /// Writes the surface as a PNG; false and the reason in error when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<SdlRenderer> mDrawer;
};

}  // namespace engine
