/*
 * Builds video, window, renderer, drawer and presenter in that order and takes them down in
 * reverse; a frame's list goes through the drawer, whose result is handed straight to the
 * presenter.
 */
#include "engine/backend/sdl/SdlHiddenWindow.h"

#include <SDL.h>


namespace engine {

SdlHiddenWindow::SdlHiddenWindow(int width, int height, const std::string& driver) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    mWindow = SDL_CreateWindow("Vellmoor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, SDL_WINDOW_HIDDEN);
    // Stays -1 when no driver has that name; SDL_CreateRenderer would take -1 as any suitable
    // driver, hence the check below.
    int index = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && driver == info.name) index = i;
    }
    if (mWindow != nullptr && index >= 0) mRenderer = SDL_CreateRenderer(mWindow, index, 0);
    if (mRenderer == nullptr) {
        // Copied before the clean-up, whose SDL calls could replace the error text. The destructor
        // does not run when a constructor throws, so window and video are undone here.
        const std::string error = index < 0 ? "no renderer driver " + driver : SDL_GetError();
        if (mWindow != nullptr) SDL_DestroyWindow(mWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(error);
    }
    mDrawer = std::make_unique<SdlRenderer>(mRenderer, SDL_GetWindowPixelFormat(mWindow));
    mPresenter = std::make_unique<SdlPresenter>(mWindow, mRenderer);
}

SdlHiddenWindow::~SdlHiddenWindow() {
    // Left to themselves these would go after this body, when their renderer and window are gone.
    mPresenter.reset();
    mDrawer.reset();
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlHiddenWindow::DrawAndPresent(const DrawList& list) { mPresenter->Present(mDrawer->Draw(list)); }

std::string SdlHiddenWindow::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(mRenderer, &info) == 0 ? info.name : "";
}

}  // namespace engine
