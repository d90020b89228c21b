// The game in the browser's page: runs a World on the page's canvas, one frame per animation
// frame of the browser (requestAnimationFrame), drawn through WebGL by SDL's accelerated
// renderer.
//
// The canvas fills the page (its CSS size, set by the page) at the device's pixel ratio, in
// landscape and portrait; a resize or a new ratio resizes the screen the World sees. Touches,
// the mouse and the wheel come through SDL as on the desktop (SdlInputMapper). A hidden page is a
// focus loss and a pause, as a phone's home button is: the game saves then, and the persistent
// folder is copied to IndexedDB; showing the page again gives the focus back. A frame whose draw
// list did not change is not redrawn: the canvas keeps its last picture.
//
// Run returns at once; the browser runs the frames from then on, and the window and its World
// live as long as the page.
#pragma once

#include <functional>

namespace engine {

class World;

class WebWindow final {
public:
    /// Builds the application into the fresh World (platform services, then the composition).
    using Builder = std::function<void(World&)>;

    /// Opens the canvas's window and starts the frames; 1 with a logged error when no WebGL
    /// context can be had.
    static int Run(const Builder& build);
};

}  // namespace engine
