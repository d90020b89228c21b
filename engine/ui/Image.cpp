/*
 * Turns an image's sprite, colour and fill settings into quads or one polygon for the draw list.
 * Populate first fits the rectangle to the sprite's aspect, then takes one of three paths:
 * nine-part slicing, a single quad, or a partial shape. Partial shapes are built in 0..1
 * coordinates, so the same points place the vertices in the rectangle and in the texture. Slicing
 * instead computes four grid lines per axis, once in rectangle units and once in texture
 * coordinates, and pairs them cell by cell.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawListWriter.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A fill shape in the draw rectangle's normalised coordinates (0..1 both ways): at most the
// centre, two boundary points and four corners.
struct FillShape final {
    std::array<Vec2, 8> Points{};
    int Count = 0;
    void add(Vec2 p) { Points[static_cast<std::size_t>(Count++)] = p; }
};

// Where a ray from the centre at that angle leaves the unit square.
Vec2 squareBoundary(float degrees) {
    const float r = degrees * DEG2RAD;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // Dividing by the larger component puts the point exactly 0.5 from the centre on that axis. At
    // 45 degrees both are about 0.707, so the reach is 0.707 and the point is the corner (1, 1).
    // The larger one is never below about 0.707, so the division is never by zero.
    const float reach = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * reach, 0.5f + s * reach};
}

// Builds a fan: centre, start point, the corners passed, end point. Origin 0, clockwise, amount
// 0.5 starts at (0.5, 0), passes (0, 0) and (0, 1) and ends at (0.5, 1), five points in all. The
// origin indexes START directly and must be 0..3.
FillShape radialShape(int origin, bool clockwise, float amount) {
    static constexpr float START[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    const float start = START[origin];
    const float sweep = amount * 360.0f;
    const float dir = clockwise ? -1.0f : 1.0f;
    FillShape shape;
    shape.add({0.5f, 0.5f});
    shape.add(squareBoundary(start));
    // Every start is an edge's midpoint, so the sweep meets a corner 45 degrees on and then
    // every 90 degrees.
    for (float d = 45.0f; d < sweep; d += 90.0f) shape.add(squareBoundary(start + dir * d));
    shape.add(squareBoundary(start + dir * sweep));
    return shape;
}

// The bands list their corners counter-clockwise from the lower left. For the far origin the band
// is anchored at 1, so amount 0.25 covers 0.75..1.
FillShape fillShape(Image::FillMethod method, int origin, bool clockwise, float a) {
    FillShape s;
    const auto band = [&](Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
        s.add(p0);
        s.add(p1);
        s.add(p2);
        s.add(p3);
    };
    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == 0) {
                band({0, 0}, {a, 0}, {a, 1}, {0, 1});
            } else {
                band({1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1});
            }
            break;
        case Image::FillMethod::Vertical:
            if (origin == 0) {
                band({0, 0}, {1, 0}, {1, a}, {0, a});
            } else {
                band({0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1});
            }
            break;
        case Image::FillMethod::Radial360:
            return radialShape(origin, clockwise, a);
    }
    return s;
}

}  // namespace

void Image::SetSliceBorder(Border border) {
    mBorder = {std::max(0.0f, border.Left), std::max(0.0f, border.Bottom), std::max(0.0f, border.Right),
               std::max(0.0f, border.Top)};
}

// The size delta is the element's whole size only while its anchors coincide; between stretched
// anchors the parent's share is added to it.
void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr || !mSprite) return;
    rt->SetSizeDelta(mSprite->Size());
}

Rect Image::DrawRect() const {
    const RectTransform* rt = GetRectTransform();
    return rt != nullptr ? drawRectWithin(rt->GetRect()) : Rect{};
}

Rect Image::drawRectWithin(Rect r) const {
    // Both the sprite's height and the rectangle's sides are divisors below, so empty ones leave
    // the rectangle as it is.
    if (!mPreserveAspect || !mSprite || mSprite->Size().X <= 0.0f || mSprite->Size().Y <= 0.0f || r.Height == 0.0f ||
        r.Width == 0.0f) {
        return r;
    }
    const float spriteAspect = mSprite->Size().X / mSprite->Size().Y;
    // The rectangle's pivot is its local origin.
    const Vec2 pivot{-r.X / r.Width, -r.Y / r.Height};
    // A sprite wider than the rectangle keeps the full width and loses height. A 200x100 sprite in
    // a 100x100 rectangle with a centred pivot gets height 50, and Y moves from -50 to -25.
    if (spriteAspect > r.Width / r.Height) {
        const float h = r.Width / spriteAspect;
        // The shift needs the old height, so it comes before the height is overwritten.
        r.Y += (r.Height - h) * pivot.Y;
        r.Height = h;
    } else {
        const float w = r.Height * spriteAspect;
        r.X += (r.Width - w) * pivot.X;
        r.Width = w;
    }
    return r;
}

void Image::Populate(DrawListWriter& out, const Affine2& localToScreen, const Rect& rect, float groupAlpha) const {
    const Rect r = drawRectWithin(rect);
    const Texture* texture = mSprite ? mSprite->GetTexture().get() : nullptr;
    const Rect uv = mSprite ? mSprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Color color = drawColor(groupAlpha);
    // Slicing gets the whole rectangle, not the aspect-fitted one. A sliced image without a sprite
    // falls through to the plain quad.
    if (mType == ImageType::Sliced && mSprite) {
        populateSliced(out, localToScreen, rect, color);
        return;
    }
    // A full fill needs no cutting. Taking it here also keeps the radial sweep below 360 degrees,
    // so at most four corners are added and the shape has no more than seven points.
    if (mType != ImageType::Filled || mFillAmount >= 1.0f) {
        Vec2 corners[4];
        localToScreen.MapCorners(r, corners);
        out.Quad(DrawCommand::Kind::Image, corners, uv, color, texture, drawMaterial());
        return;
    }
    if (mFillAmount <= 0.0f) return;
    // The stored origin can be 0..3 whatever the method is, so for the bands 2 and 3 count as 1.
    const int origin = mFillMethod == FillMethod::Radial360 ? mFillOrigin : std::min(mFillOrigin, 1);
    const FillShape shape = fillShape(mFillMethod, origin, mClockwise, mFillAmount);
    std::array<DrawVertex, 8> vertices{};
    for (int i = 0; i < shape.Count; ++i) {
        const Vec2 n = shape.Points[static_cast<std::size_t>(i)];
        vertices[static_cast<std::size_t>(i)] = {localToScreen.Apply({r.X + n.X * r.Width, r.Y + n.Y * r.Height}),
                                                 {uv.X + n.X * uv.Width, uv.Y + n.Y * uv.Height}};
    }
    out.Polygon(DrawCommand::Kind::Image, std::span(vertices.data(), static_cast<std::size_t>(shape.Count)), color,
                texture, drawMaterial());
}

// Needs a sprite; Populate checks for one before calling.
void Image::populateSliced(DrawListWriter& out, const Affine2& localToScreen, const Rect& r, Color color) const {
    const Texture* texture = mSprite->GetTexture().get();
    const Rect uv = mSprite->UvRect();
    const Vec2 size = mSprite->Size();
    // Grid lines across each axis: the rectangle's edges and the two borders, in rectangle units
    // and in texture coordinates.
    const auto lines = [](float start, float length, float low, float high, float scale) {
        float a = low * scale;
        float b = high * scale;
        // Borders that do not fit shrink by one common factor: 40 and 80 in a length of 60 become
        // 20 and 40, leaving the centre empty. The second test keeps the division away from zero
        // when there are no borders.
        if (a + b > length && a + b > 0.0f) {
            const float shrink = length / (a + b);
            a *= shrink;
            b *= shrink;
        }
        return std::array<float, 4>{start, start + a, start + length - b, start + length};
    };
    const auto uvLines = [](float start, float length, float low, float high, float pixels) {
        // The texture cuts use the unscaled borders, since the border scale changes only the size
        // on the canvas. The high border gets at most what the low one leaves, so the cuts cannot
        // cross. Borders of 20 on a 100-pixel side cut at 0.2 and 0.8 of the sprite's texture
        // range.
        const float a = pixels > 0.0f ? std::min(low / pixels, 1.0f) : 0.0f;
        const float b = pixels > 0.0f ? std::min(high / pixels, 1.0f - a) : 0.0f;
        return std::array<float, 4>{start, start + a * length, start + (1.0f - b) * length, start + length};
    };
    const auto xs = lines(r.X, r.Width, mBorder.Left, mBorder.Right, mBorderScale);
    const auto ys = lines(r.Y, r.Height, mBorder.Bottom, mBorder.Top, mBorderScale);
    const auto us = uvLines(uv.X, uv.Width, mBorder.Left, mBorder.Right, size.X);
    const auto vs = uvLines(uv.Y, uv.Height, mBorder.Bottom, mBorder.Top, size.Y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // A border of zero width makes empty cells; without any borders only the centre quad
            // is drawn.
            if (cell.Width <= 0.0f || cell.Height <= 0.0f) continue;
            Vec2 corners[4];
            localToScreen.MapCorners(cell, corners);
            out.Quad(DrawCommand::Kind::Image, corners,
                     {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, color, texture,
                     drawMaterial());
        }
    }
}

}  // namespace engine
