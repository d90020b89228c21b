/*
 * Chooses once, at construction, between presenting the whole frame and sending changed
 * rectangles, then follows that choice every frame.
 */
#include "engine/backend/sdl/SdlPresenter.h"

#include <SDL.h>

namespace engine {

SdlPresenter::SdlPresenter(SDL_Window* window, SDL_Renderer* renderer) : mWindow(window), mRenderer(renderer) {
    SDL_RendererInfo info;
    // If the query fails, the renderer counts as not software and frames are presented whole.
    mSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlPresenter::Present(const std::vector<SdlRenderer::PixelRect>& changed) {
    if (!mSoftware) {
        SDL_RenderPresent(mRenderer);
        return;
    }
    if (changed.empty()) return;
    // Queued drawing must reach the window's surface before its rectangles are sent.
    SDL_RenderFlush(mRenderer);
    mRects.clear();
    for (const auto& r : changed) mRects.push_back({r.X, r.Y, r.Width, r.Height});
    SDL_UpdateWindowSurfaceRects(mWindow, mRects.data(), static_cast<int>(mRects.size()));
}

}  // namespace engine
