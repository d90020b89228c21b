/*
 * Asks the cheapest question first, the environment, then starts SDL's video and looks at the
 * driver it settled on; a refusal writes reason, success leaves it alone.
 */
#include "engine/backend/sdl/SdlDisplay.h"

#include <SDL.h>

#include <string_view>

namespace engine {

bool SdlDisplay::Available(std::string& reason) {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // Without a display server to name, probing the drivers only prints their complaints.
    if (requested == nullptr && SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current != nullptr ? current : "";
    // A null driver name is compared as an empty one, and case is ignored, so
    // SDL_VIDEODRIVER=Dummy still counts as asking for dummy.
    const bool asked = requested != nullptr && SDL_strcasecmp(requested, current != nullptr ? current : "") == 0;
    if ((driver == "offscreen" || driver == "dummy") && !asked) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        reason = "no video driver with a screen";
        return false;
    }
    return true;
}

}  // namespace engine
