// A rectangle of output pixels, y down as SDL has them, and the arithmetic the renderer's parts
// share on it: where rectangles meet, what bounds them, and which pixels a y-up rectangle of the
// draw list can touch. An empty rectangle (no width or no height) meets nothing.
#pragma once

struct SDL_Rect;

namespace engine {

struct Rect;

struct SdlPixelRect final {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const SdlPixelRect&) const = default;
    bool Empty() const { return Width <= 0 || Height <= 0; }
    /// Pixels covered; 0 when empty.
    long long Area() const { return Empty() ? 0 : static_cast<long long>(Width) * Height; }
    SDL_Rect ToSdl() const;

    /// Where both are; empty when they do not meet.
    static SdlPixelRect Intersection(const SdlPixelRect& a, const SdlPixelRect& b);
    /// The smallest rectangle holding both; an empty one adds nothing.
    static SdlPixelRect Bounding(const SdlPixelRect& a, const SdlPixelRect& b);
    /// The whole pixels a y-up rectangle can touch, one pixel more on each side for the rounding
    /// of rotated copies and triangle edges.
    static SdlPixelRect Touched(const Rect& r, int outputHeight);
    /// A pass's y-up viewport as the whole pixels it clips to.
    static SdlPixelRect OfViewport(const Rect& viewport, int outputHeight);
};

}  // namespace engine
