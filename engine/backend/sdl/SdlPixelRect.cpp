/*
 * Works out edges as integers from position and size, and turns y-up float rectangles into y-down
 * pixel ones by subtracting their top from the output height.
 */
#include "engine/backend/sdl/SdlPixelRect.h"

#include "engine/core/Math.h"

#include <SDL_rect.h>

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Rect SdlPixelRect::ToSdl() const { return {X, Y, Width, Height}; }

SdlPixelRect SdlPixelRect::Intersection(const SdlPixelRect& a, const SdlPixelRect& b) {
    const int x = std::max(a.X, b.X);
    const int y = std::max(a.Y, b.Y);
    const int right = std::min(a.X + a.Width, b.X + b.Width);
    const int bottom = std::min(a.Y + a.Height, b.Y + b.Height);
    // Rectangles that only share an edge do not meet: spans 0 to 10 and 10 to 20 give x = 10 and
    // right = 10.
    if (right <= x || bottom <= y) return {};
    return {x, y, right - x, bottom - y};
}

SdlPixelRect SdlPixelRect::Bounding(const SdlPixelRect& a, const SdlPixelRect& b) {
    // Without this, a default rectangle would stretch the bounds to the origin.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x = std::min(a.X, b.X);
    const int y = std::min(a.Y, b.Y);
    return {x, y, std::max(a.X + a.Width, b.X + b.Width) - x, std::max(a.Y + a.Height, b.Y + b.Height) - y};
}

SdlPixelRect SdlPixelRect::Touched(const Rect& r, int outputHeight) {
    // For X from 10.2 to 15.7, the left edge is 10 - 1 = 9 and the right 16 + 1 = 17, so 8 pixels
    // wide.
    const auto x = static_cast<int>(std::floor(r.X)) - 1;
    const auto y = static_cast<int>(std::floor(static_cast<float>(outputHeight) - r.YMax())) - 1;
    const auto right = static_cast<int>(std::ceil(r.XMax())) + 1;
    const auto bottom = static_cast<int>(std::ceil(static_cast<float>(outputHeight) - r.Y)) + 1;
    return {x, y, right - x, bottom - y};
}

SdlPixelRect SdlPixelRect::OfViewport(const Rect& viewport, int outputHeight) {
    // With an output 100 high, a viewport at Y 20 and 30 high has its top at 50, so it starts at
    // row 50.
    return {static_cast<int>(std::floor(viewport.X)), static_cast<int>(std::floor(outputHeight - viewport.YMax())),
            static_cast<int>(std::ceil(viewport.Width)), static_cast<int>(std::ceil(viewport.Height))};
}

}  // namespace engine
