// The SDL window on the page's canvas and its WebGL renderer, shared by the game's loop and the
// harness's bridge: the canvas follows its CSS size at the device's pixel ratio, and the World's
// screen follows the canvas.
#pragma once

#include "engine/backend/sdl/SdlInputMapper.h"

#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class World;

class WebCanvas final {
public:
    /// Opens the window; nullptr with a logged error when no renderer can be had.
    static std::unique_ptr<WebCanvas> Open();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;
    ~WebCanvas();

    SDL_Window* Window() const { return mWindow; }
    SDL_Renderer* Renderer() const { return mRenderer; }
    SdlInputMapper& Mapper() { return mMapper; }
    /// The canvas's size in device pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    /// The density the device's pixel ratio gives.
    float Dpi() const;
    /// Tells the mapper and world (its Screen, and its device where that is the browser's) the
    /// canvas's current size.
    void UpdateSizes(World& world);

private:
    WebCanvas() = default;

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SdlInputMapper mMapper;
};

}  // namespace engine
