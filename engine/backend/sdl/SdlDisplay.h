// Whether the desktop has a display to open a window on.
//
// Without one SDL still starts, on its off-screen or dummy driver, and a window there is never
// seen: the game would play for ever to nobody. There is none when neither DISPLAY nor
// WAYLAND_DISPLAY names a display server (and no driver is asked for), when the video driver
// fails, or when SDL can only offer the off-screen or dummy driver; those count as a display
// only when asked for by name (SDL_VIDEODRIVER), as tests and measurements do.
//
// Finding out starts SDL's video, which is most of what opening a window costs (the display
// server's connection, its keyboard and input method tables). When there is a display, the video
// stays started for the window that follows: the window's own start then only counts one more
// user of it, where starting it again after stopping it took longer than the first start.
#pragma once

#include <string>

namespace engine {

class SdlDisplay final {
public:
    /// True, with SDL's video left started, when a window can be shown; otherwise false, with
    /// why in reason, and the video stopped.
    static bool Available(std::string& reason);
};

}  // namespace engine
