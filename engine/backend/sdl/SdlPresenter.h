// Puts a drawn frame on a window. An accelerated renderer presents its back buffer whole; SDL's
// software renderer of a window draws into the window's surface and would present it whole too,
// so there only the rectangles that changed are sent (SDL_UpdateWindowSurfaceRects): the same
// picture for a fraction of the pixels, and nothing at all for a frame that did not change.
#pragma once

#include "engine/backend/sdl/SdlRenderer.h"

#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class SdlPresenter final {
public:
    /// The window and renderer must outlive this object.
    SdlPresenter(SDL_Window* window, SDL_Renderer* renderer);
    /// Presents a frame whose draw changed these rectangles (as SdlRenderer::Draw returns them).
    void Present(const std::vector<SdlRenderer::PixelRect>& changed);
    bool Software() const { return mSoftware; }

private:
    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    bool mSoftware = false;
    std::vector<SDL_Rect> mRects;
};

}  // namespace engine
