// An RGBA picture the content tool paints into, stored top-down like a PNG (row 0 is the top).
//
// Colours are straight (not premultiplied) alpha; every drawing call composites "source over"
// with a coverage in [0, 1], which is how the polygon filler anti-aliases its edges. Drawing
// outside the picture is clipped, never an error.
#pragma once

#include <cstdint>
#include <vector>

namespace vellmoor::content {

struct Rgba {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
};

struct Point {
    float X = 0, Y = 0;
};

class Image final {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Empty() const { return mWidth == 0 || mHeight == 0; }
    Rgba& At(int x, int y) { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
    const Rgba& At(int x, int y) const { return mPixels[static_cast<std::size_t>(y) * mWidth + x]; }
    const std::vector<Rgba>& Pixels() const { return mPixels; }
    std::vector<Rgba>& Pixels() { return mPixels; }

    /// Composites c over the pixel, weighted by coverage; ignores pixels outside the picture.
    void Blend(int x, int y, Rgba c, float coverage = 1.0f);
    /// Fills the polygon (image coordinates, any winding, even-odd rule) with anti-aliased edges.
    void FillPolygon(const std::vector<Point>& points, Rgba c);
    void FillRect(float x0, float y0, float x1, float y1, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    /// A rectangle with rounded corners of radius r.
    void FillRoundRect(float x0, float y0, float x1, float y1, float r, Rgba c);
    /// A straight stroke of the given width between two points.
    void Line(Point a, Point b, float width, Rgba c);
    /// Vertical gradient from top colour to bottom colour over the rectangle.
    void GradientRect(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom);
    /// Draws src with its top-left corner at (x, y), composited over this picture.
    void Draw(const Image& src, int x, int y, float opacity = 1.0f);
    /// A copy of the rectangle [x, x + w) × [y, y + h), transparent where it leaves the picture.
    Image Crop(int x, int y, int w, int h) const;

    /// A scaled and rotated copy (degrees counter-clockwise as seen on screen), bilinear with 2×2
    /// supersampling; the result is grown to hold the whole rotated picture.
    Image Transformed(float scale, float degrees) const;
    /// The smallest rectangle holding every pixel whose alpha exceeds threshold; an empty picture
    /// when there is none.
    Image Trimmed(std::uint8_t threshold = 8) const;

private:
    Rgba sample(float x, float y) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Rgba> mPixels;
};

/// Colour from "#rrggbb" or "#rrggbbaa"; opaque black for anything else.
Rgba ParseColor(const char* text);
/// c with its channels multiplied by f (clamped), alpha kept.
Rgba Shade(Rgba c, float f);
/// Linear blend of a and b (t = 0 gives a).
Rgba Mix(Rgba a, Rgba b, float t);

}  // namespace vellmoor::content
