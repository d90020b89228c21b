// The desktop window: runs a World in a resizable SDL window (1280 × 720 by default) until the
// window is closed, and draws its DrawList with the renderer SdlRendererChoice picks from the
// RENDERER setting (read once the application is built): OpenGL on a GPU, SDL's software renderer
// where OpenGL would rasterise on the CPU. The software renderer presents through the window's own
// surface (SDL_FRAMEBUFFER_ACCELERATION off, unless the environment says otherwise), never through
// a second, OpenGL renderer.
//
// Frames are paced to the display: presenting waits for the vertical sync where the driver
// offers it, and every frame is at least 1 / fps long, fps being the World's target frame rate
// or else the display's refresh rate. A frame whose draw list did not change is not redrawn (a
// still scene costs next to nothing, nothing is drawn or presented); a resize or an exposed window
// redraws it. Drawn in software, only the changed rectangles are redrawn and presented.
//
// The window's focus is the application's focus and minimising it pauses the application;
// closing the window is a quit (the focus is lost first, so the game saves). Mouse and touch
// events become touches through SdlInputMapper, wheel turns the input's Scroll and Escape (or
// a device's back key) the input's Back.
#pragma once

#include <functional>
#include <string>

namespace engine {

class World;

class SdlWindow final {
public:
    struct Options final {
        int Width = 1280;
        int Height = 720;
        std::string Title;
        /// Checked after every frame once it is on screen; the window quits when it holds (for
        /// measurements that end at a given frame). Empty: run until the window is closed.
        std::function<bool(World&)> QuitWhen;
        /// Called once, as soon as the first frame is presented.
        std::function<void()> FirstFramePresented;
    };

    /// Builds the application into the fresh World the window runs (platform services, then
    /// the composition).
    using Builder = std::function<void(World&)>;

    /// Opens the window, runs until it is closed; the process exit status (1 with a logged
    /// error when no window can be opened).
    static int Run(const Options& options, const Builder& build);
};

}  // namespace engine
