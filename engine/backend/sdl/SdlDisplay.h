// Whether the desktop has a display to open a window on.
//
// Without one SDL still starts, on its off-screen or dummy driver, and a window there is never
// seen: the game would play for ever to nobody. There is none when neither DISPLAY nor
// WAYLAND_DISPLAY names a display server (and no driver is asked for), when the video driver
// fails, or when SDL can only offer the off-screen or dummy driver; those count as a display
// only when asked for by name (SDL_VIDEODRIVER), as tests and measurements do.
#pragma once

#include <string>

namespace engine {

class SdlDisplay final {
public:
    /// True when a window can be shown; otherwise false, with why in reason.
    static bool Available(std::string& reason);
};

}  // namespace engine
