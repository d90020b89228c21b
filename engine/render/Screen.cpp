/*
 * Finds the current World's screen and stores its size so that neither side is zero or negative.
 */
#include "engine/render/Screen.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Screen& Screen::Current() { return World::Current().Static<Screen>(); }

void Screen::Set(int width, int height, float dpi) {
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
    if (dpi > 0.0f) mDpi = dpi;
}

}  // namespace engine
