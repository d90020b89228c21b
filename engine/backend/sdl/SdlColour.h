// The draw list's float colours as SDL's bytes, rounded to the nearest of 256 levels and clamped,
// the one conversion every part of the renderer uses so that they agree to the byte.
#pragma once

#include "engine/core/Math.h"

#include <SDL_pixels.h>

#include <cmath>

namespace engine {

struct SdlColour final {
    static Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255.0f)); }
    static SDL_Color Of(Color c) { return {Channel(c.R), Channel(c.G), Channel(c.B), Channel(c.A)}; }
};

}  // namespace engine
