/*
 * Paints shapes and pictures into a pixel buffer and makes cropped, trimmed or transformed copies
 * of it. Rectangles, ellipses, rounded rectangles and lines are all turned into point lists for
 * FillPolygon, which works out a coverage per pixel and hands it to Blend. Gradients and drawn
 * pictures go to Blend directly, so clipping and compositing are settled there. The copying
 * methods write pixels outright instead: Transformed samples the source and ends in Trimmed, which
 * ends in Crop.
 */
#include "tools/content/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace vellmoor::content {

namespace {

// Scan lines per pixel row. Coverage is exact across a row but comes in quarters down it.
constexpr int SUB_ROWS = 4;

// Rounds to nearest before clamping, so 254.6 gives 255 and -3 gives 0.
std::uint8_t clampByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The pixel count uses the members, already clamped to zero, and not the parameters. This relies
// on mWidth and mHeight being declared before mPixels.
Image::Image(int width, int height, Rgba fill)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)),
      mPixels(static_cast<std::size_t>(mWidth) * mHeight, fill) {}

void Image::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    float sa = c.A / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    Rgba& d = At(x, y);
    float da = d.A / 255.0f;
    // Colours are weighted by alpha and divided by the resulting alpha to stay straight. White at
    // 0.5 over black at 0.5 gives alpha 0.5 + 0.5 * 0.5 = 0.75 and a channel of 255 * 0.5 / 0.75 =
    // 170.
    float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) return;
    auto channel = [&](std::uint8_t s, std::uint8_t t) {
        return clampByte((s * sa + t * da * (1.0f - sa)) / oa);
    };
    d = {channel(c.R, d.R), channel(c.G, d.G), channel(c.B, d.B), clampByte(oa * 255.0f)};
}

void Image::FillPolygon(const std::vector<Point>& points, Rgba c) {
    if (points.size() < 3 || Empty()) return;
    float minY = points[0].Y, maxY = points[0].Y;
    for (const Point& p : points) {
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(mHeight - 1, static_cast<int>(std::ceil(maxY)));
    std::vector<float> coverage(static_cast<std::size_t>(mWidth) + 1);
    std::vector<float> crossings;
    for (int y = y0; y <= y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        // Starts as an empty span, so a row without crossings blends nothing.
        int spanMin = mWidth, spanMax = -1;
        for (int s = 0; s < SUB_ROWS; ++s) {
            // Scan lines run through the middle of each sub-row: y + 0.125, 0.375, 0.625 and
            // 0.875.
            float sy = y + (s + 0.5f) / SUB_ROWS;
            crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                Point a = points[i], b = points[(i + 1) % points.size()];
                // Each edge is half-open, so a vertex lying exactly on the scan line is not
                // counted twice where the outline passes through it. Horizontal edges never match,
                // which keeps the division below from meeting zero, and the number of crossings
                // stays even.
                if ((a.Y <= sy && b.Y > sy) || (b.Y <= sy && a.Y > sy)) {
                    crossings.push_back(a.X + (sy - a.Y) / (b.Y - a.Y) * (b.X - a.X));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                float xa = std::clamp(crossings[i], 0.0f, static_cast<float>(mWidth));
                float xb = std::clamp(crossings[i + 1], 0.0f, static_cast<float>(mWidth));
                if (xb <= xa) continue;
                // For crossings at 2.25 and 5.5, pixel 2 gains 0.75 / 4, pixels 3 and 4 gain 1 / 4
                // each and pixel 5 gains 0.5 / 4.
                int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                spanMin = std::min(spanMin, ia);
                spanMax = std::max(spanMax, ib);
                if (ia == ib) {
                    coverage[ia] += (xb - xa) / SUB_ROWS;
                    continue;
                }
                coverage[ia] += (ia + 1 - xa) / SUB_ROWS;
                for (int x = ia + 1; x < ib; ++x) coverage[x] += 1.0f / SUB_ROWS;
                // A span clamped to the right edge has ib == mWidth, which is no pixel of the
                // picture.
                if (ib < mWidth) coverage[ib] += (xb - ib) / SUB_ROWS;
            }
        }
        // Blending waits until all sub-rows are summed, so each pixel is composited once per
        // polygon. Blending per sub-row would give a different alpha.
        for (int x = spanMin; x <= spanMax && x < mWidth; ++x) {
            if (coverage[x] > 0.0f) Blend(x, y, c, coverage[x]);
        }
    }
}

void Image::FillRect(float x0, float y0, float x1, float y1, Rgba c) {
    FillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c);
}

void Image::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    std::vector<Point> pts;
    // The number of sides grows with the size: radii of 50 and 50 give 80.
    int n = std::clamp(static_cast<int>((rx + ry) * 0.8f), 16, 160);
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * std::numbers::pi_v<float> * i / n;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    FillPolygon(pts, c);
}

void Image::FillRoundRect(float x0, float y0, float x1, float y1, float r, Rgba c) {
    // Limits the radius to half the shorter side, so that opposite corners cannot overlap.
    r = std::min({r, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
    if (r <= 0.5f) {
        FillRect(x0, y0, x1, y1, c);
        return;
    }
    std::vector<Point> pts;
    // Clockwise on screen from the top right, matching the angles below: 1.5 pi points up because
    // y runs down. The straight sides come from joining the last point of one corner to the first
    // of the next.
    const Point centres[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    constexpr int STEPS = 8;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= STEPS; ++i) {
            float a = std::numbers::pi_v<float> * (1.5f + 0.5f * corner + 0.5f * i / STEPS);
            pts.push_back({centres[corner].X + r * std::cos(a), centres[corner].Y + r * std::sin(a)});
        }
    }
    FillPolygon(pts, c);
}

void Image::Line(Point a, Point b, float width, Rgba c) {
    float dx = b.X - a.X, dy = b.Y - a.Y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction, and the division below would be by zero.
    if (len <= 0.0f) return;
    // Half the width along the unit normal to each side. The stroke ends flat at a and b, without
    // caps.
    float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
    FillPolygon({{a.X + nx, a.Y + ny}, {b.X + nx, b.Y + ny}, {b.X - nx, b.Y - ny}, {a.X - nx, a.Y - ny}}, c);
}

void Image::GradientRect(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, mWidth);
    y1 = std::min(y1, mHeight);
    for (int y = y0; y < y1; ++y) {
        // The last row reaches t = 1: five rows get 0, 0.25, 0.5, 0.75 and 1. A single row takes
        // the top colour, which avoids dividing by zero.
        float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / (y1 - y0 - 1) : 0.0f;
        Rgba c = Mix(top, bottom, t);
        for (int x = x0; x < x1; ++x) Blend(x, y, c);
    }
}

void Image::Draw(const Image& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.mHeight; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= mHeight) continue;
        for (int sx = 0; sx < src.mWidth; ++sx) {
            const Rgba& s = src.At(sx, sy);
            if (s.A != 0) Blend(x + sx, dy, s, opacity);
        }
    }
}

// Copies pixels unchanged, alpha included, without compositing.
Image Image::Crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int row = 0; row < h; ++row) {
        int sy = y + row;
        if (sy < 0 || sy >= mHeight) continue;
        for (int col = 0; col < w; ++col) {
            int sx = x + col;
            if (sx >= 0 && sx < mWidth) out.At(col, row) = At(sx, sy);
        }
    }
    return out;
}

// Pixel centres lie at half coordinates, so sample(0.5, 0.5) returns pixel (0, 0) unmixed.
Rgba Image::sample(float x, float y) const {
    // Bilinear on premultiplied values so that transparent neighbours do not darken edges.
    x -= 0.5f;
    y -= 0.5f;
    // floor and not a plain cast, which would round -0.25 up to 0 instead of down to -1.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float acc[4] = {};
    for (int k = 0; k < 4; ++k) {
        int px = ix + (k & 1), py = iy + (k >> 1);
        // A neighbour outside the picture counts as transparent, which fades the picture's edges
        // out softly.
        if (px < 0 || py < 0 || px >= mWidth || py >= mHeight) continue;
        float w = ((k & 1) ? fx : 1.0f - fx) * ((k >> 1) ? fy : 1.0f - fy);
        const Rgba& p = At(px, py);
        float a = p.A / 255.0f * w;
        acc[0] += p.R * a;
        acc[1] += p.G * a;
        acc[2] += p.B * a;
        acc[3] += a;
    }
    if (acc[3] <= 0.0f) return {};
    return {clampByte(acc[0] / acc[3]), clampByte(acc[1] / acc[3]), clampByte(acc[2] / acc[3]),
            clampByte(acc[3] * 255.0f)};
}

// Walks the output pixels and maps each back into the source, so that enlarging or rotating leaves
// no holes.
Image Image::Transformed(float scale, float degrees) const {
    if (Empty() || scale <= 0.0f) return {};
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    // Counter-clockwise on screen is clockwise in top-down image coordinates.
    float cs = std::cos(rad), sn = -std::sin(rad);
    float hw = mWidth * scale * 0.5f, hh = mHeight * scale * 0.5f;
    float ow = std::abs(hw * cs) + std::abs(hh * sn), oh = std::abs(hw * sn) + std::abs(hh * cs);
    // The extra two pixels leave a margin of one on each side for softened edges: an unrotated 40
    // by 20 picture at scale 1 gets 42 by 22.
    int outW = static_cast<int>(std::ceil(ow * 2.0f)) + 2, outH = static_cast<int>(std::ceil(oh * 2.0f)) + 2;
    Image out(outW, outH);
    float ocx = outW * 0.5f, ocy = outH * 0.5f, icx = mWidth * 0.5f, icy = mHeight * 0.5f;
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            float acc[4] = {};
            for (int s = 0; s < 4; ++s) {
                float px = x + 0.25f + 0.5f * (s & 1) - ocx, py = y + 0.25f + 0.5f * (s >> 1) - ocy;
                // Inverse rotation, then inverse scale.
                float sx = (px * cs + py * sn) / scale + icx, sy = (-px * sn + py * cs) / scale + icy;
                Rgba c = sample(sx, sy);
                float a = c.A / 255.0f;
                acc[0] += c.R * a;
                acc[1] += c.G * a;
                acc[2] += c.B * a;
                acc[3] += a;
            }
            if (acc[3] <= 0.0f) continue;
            // Colour is divided by the summed alpha, but alpha by the four samples. Two opaque and
            // two empty samples keep their colour and get alpha 128.
            out.At(x, y) = {clampByte(acc[0] / acc[3]), clampByte(acc[1] / acc[3]), clampByte(acc[2] / acc[3]),
                            clampByte(acc[3] / 4.0f * 255.0f)};
        }
    }
    // Drops only fully transparent borders, so the size of the result depends on the content as
    // well as on the angle.
    return out.Trimmed(0);
}

Image Image::Trimmed(std::uint8_t threshold) const {
    int x0 = mWidth, y0 = mHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (At(x, y).A > threshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // No pixel passed the threshold; an alpha equal to it does not count.
    if (x1 < 0) return {};
    // Both bounds are inclusive: columns 3 to 5 make a width of 3.
    return Crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

Rgba ParseColor(const char* text) {
    std::size_t n = text ? std::strlen(text) : 0;
    // Null text counts as length 0 and returns here before text[0] is read.
    if ((n != 7 && n != 9) || text[0] != '#') return {0, 0, 0, 255};
    std::uint8_t v[4] = {0, 0, 0, 255};
    // Runs three or four times; with six digits v[3] keeps its 255. "#ff8000" gives 255, 128, 0,
    // 255.
    for (std::size_t i = 0; i < (n - 1) / 2; ++i) {
        int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {0, 0, 0, 255};
        v[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return {v[0], v[1], v[2], v[3]};
}

Rgba Shade(Rgba c, float f) {
    return {clampByte(c.R * f), clampByte(c.G * f), clampByte(c.B * f), c.A};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    // The difference is taken as int, so falling channels work: 200 to 100 at t = 0.25 gives 175.
    auto m = [t](std::uint8_t x, std::uint8_t y) { return clampByte(x + (y - x) * t); };
    return {m(a.R, b.R), m(a.G, b.G), m(a.B, b.B), m(a.A, b.A)};
}

}  // namespace vellmoor::content
