/*
 * Opens SDL's window and renderer on the page's canvas and passes the canvas's size on to the code
 * that depends on it. Open either returns an object with both handles set or null, so the size
 * methods can use them unchecked. UpdateSizes reads the sizes afresh on each call and keeps none,
 * so it has to be called again after the canvas changes.
 */
#include "engine/backend/web/WebCanvas.h"

#include "engine/backend/web/WebDevice.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <emscripten/html5.h>

namespace engine {

std::unique_ptr<WebCanvas> WebCanvas::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("[WebCanvas] no video: {}", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. From here on a failed return runs
    // the destructor, which releases what exists and undoes the SDL initialisation above.
    std::unique_ptr<WebCanvas> canvas(new WebCanvas());
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    // CSS sizes are fractional and can be 0 for a canvas without layout: 800.6 becomes 800, and 0
    // is raised to 1 so that the window has an area.
    canvas->mWindow = SDL_CreateWindow("Vellmoor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       std::max(1, static_cast<int>(cssWidth)), std::max(1, static_cast<int>(cssHeight)),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (canvas->mWindow == nullptr) {
        Log::Error("[WebCanvas] no window: {}", SDL_GetError());
        return nullptr;
    }
    canvas->mRenderer = SDL_CreateRenderer(canvas->mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (canvas->mRenderer == nullptr) {
        Log::Error("[WebCanvas] no WebGL renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(canvas->mRenderer, &info) == 0) Log::Info("[WebCanvas] renderer: {}", info.name);
    return canvas;
}

WebCanvas::~WebCanvas() {
    // The renderer must go before its window, and both before the subsystems they rely on.
    if (mRenderer != nullptr) SDL_DestroyRenderer(mRenderer);
    if (mWindow != nullptr) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int WebCanvas::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(mRenderer, &w, &h);
    return w;
}

int WebCanvas::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(mRenderer, &w, &h);
    return h;
}

// A pixel ratio of 2 gives 2 × 96 = 192 dpi.
float WebCanvas::Dpi() const { return static_cast<float>(emscripten_get_device_pixel_ratio()) * WebDevice::CSS_DPI; }

void WebCanvas::UpdateSizes(World& world) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(mWindow, &ww, &wh);
    const int pw = PixelWidth(), ph = PixelHeight();
    mMapper.SetSizes(ww, wh, pw, ph);
    world.Static<Screen>().Set(pw, ph, Dpi());
    if (world.HasService<IDevice>()) {
        if (auto* device = dynamic_cast<WebDevice*>(&world.Service<IDevice>())) device->SetScreen({pw, ph, Dpi()});
    }
}

}  // namespace engine
