// A window that is never shown, drawn by a renderer SDL_CreateRenderer picks by its driver name
// ("opengl", "software", …), each frame presented as the desktop window presents it: frames drawn
// and presented as a player's window would, without one on screen (frame-cost measurements).
// Needs a video driver with windows (a display, or Xvfb).
#pragma once

#include "engine/backend/sdl/SdlPresenter.h"
#include "engine/backend/sdl/SdlRenderer.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class DrawList;

class SdlHiddenWindow final {
public:
    /// Throws std::runtime_error when the window or that renderer cannot be made.
    SdlHiddenWindow(int width, int height, const std::string& driver);
    SdlHiddenWindow(const SdlHiddenWindow&) = delete;
    SdlHiddenWindow& operator=(const SdlHiddenWindow&) = delete;
    ~SdlHiddenWindow();

    /// Draws the list and presents what changed (all of it, drawn by an accelerated renderer).
    void DrawAndPresent(const DrawList& list);
    /// The SDL draw calls of the last frame.
    int DrawCalls() const { return mDrawer->DrawCalls(); }
    /// The renderer's name as SDL reports it.
    std::string RendererName() const;

private:
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<SdlRenderer> mDrawer;
    std::unique_ptr<SdlPresenter> mPresenter;
};

}  // namespace engine
