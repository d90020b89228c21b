/*
 * Paints the pictures by layering shapes from back to front on a double-size canvas, where y grows
 * downwards and later shapes cover earlier ones. PaintAll creates a canvas, calls styledRound for
 * rounded boxes or styledShape for point lists where the shared look is wanted, adds details on
 * top, and passes the result through halve. Coordinates are therefore in double-size pixels, and a
 * 12 pixel outline ends up 6 wide.
 */
#include "tools/content/UiPainter.h"

#include <cmath>
#include <numbers>

namespace vellmoor::content {

namespace {

constexpr Rgba OUTLINE{58, 36, 22, 255};
constexpr Rgba GLOSS{255, 255, 255, 70};
constexpr float PI = std::numbers::pi_v<float>;

// Averages each 2 by 2 block with colours weighted by alpha, so transparent pixels do not tint the
// edges. Two opaque pixels with red 200 and two transparent ones give red 400 / 2 = 200 and alpha
// 2 / 4 * 255, cut to 127. An odd last row or column would be dropped, so canvases have even
// sides.
Image halve(const Image& big) {
    Image out(big.Width() / 2, big.Height() / 2);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            float acc[4] = {};
            for (int k = 0; k < 4; ++k) {
                // The low bit of k picks the column and the high bit the row of the block.
                const Rgba& p = big.At(2 * x + (k & 1), 2 * y + (k >> 1));
                float a = p.A / 255.0f;
                acc[0] += p.R * a;
                acc[1] += p.G * a;
                acc[2] += p.B * a;
                acc[3] += a;
            }
            // A fully transparent block keeps the pixel the new image started with, which also
            // avoids dividing by zero.
            if (acc[3] <= 0) continue;
            out.At(x, y) = {static_cast<std::uint8_t>(acc[0] / acc[3]), static_cast<std::uint8_t>(acc[1] / acc[3]),
                            static_cast<std::uint8_t>(acc[2] / acc[3]), static_cast<std::uint8_t>(acc[3] / 4 * 255)};
        }
    }
    return out;
}

// The shared look: outline, then the fill as bands getting darker downwards, then the gloss.
void styledRound(Image& img, float x0, float y0, float x1, float y1, float r, Rgba fill, float outline) {
    img.FillRoundRect(x0, y0, x1, y1, r, OUTLINE);
    constexpr int BANDS = 12;
    float ix0 = x0 + outline, iy0 = y0 + outline, ix1 = x1 - outline, iy1 = y1 - outline;
    img.FillRoundRect(ix0, iy0, ix1, iy1, r - outline, Shade(fill, 0.72f));
    // Bands share the top edge, and each ends higher and is lighter than the one before, so they
    // must go from tallest to shortest or the dark ones would hide the light ones. On a button the
    // inner box runs from y 20 to 220: band 0 reaches 220 at shade 0.72, band 11 ends at 55 at
    // about 0.995.
    for (int b = 0; b < BANDS; ++b) {
        float t = static_cast<float>(b) / BANDS;
        img.FillRoundRect(ix0, iy0, ix1, iy1 - (iy1 - iy0) * t * 0.9f, r - outline, Shade(fill, 0.72f + 0.4f * t / 1.0f * 0.75f));
    }
    // Inset from the fill so that a rim stays free of gloss. On a button it runs from y 27.2 to
    // 110.
    img.FillRoundRect(ix0 + outline, iy0 + outline * 0.6f, ix1 - outline, iy0 + (iy1 - iy0) * 0.45f, (r - outline) * 0.8f, GLOSS);
}

void styledShape(Image& img, const std::vector<Point>& pts, Rgba fill, float outline) {
    // Outline by drawing the shape grown about its centre, then the fill and a gloss copy.
    Point c{};
    // The centre is the mean of the corner points, not of the area, so points should be spread
    // evenly round the shape.
    for (const Point& p : pts) {
        c.X += p.X / pts.size();
        c.Y += p.Y / pts.size();
    }
    auto scaled = [&](float s, float dy) {
        std::vector<Point> out;
        for (const Point& p : pts) out.push_back({c.X + (p.X - c.X) * s, c.Y + (p.Y - c.Y) * s + dy});
        return out;
    };
    // The farthest point sets the scale, so the outline has its full width there and is thinner
    // nearer the centre. A circle of radius 112 with outline 12 grows by 124 / 112, while a star
    // with radii 118 and 50 gets 12 at its tips but about 5 in its notches. Some point must lie
    // off the centre, because radius is a divisor.
    float radius = 0;
    for (const Point& p : pts) radius = std::max(radius, std::hypot(p.X - c.X, p.Y - c.Y));
    img.FillPolygon(scaled(1.0f + outline / radius, 0), OUTLINE);
    img.FillPolygon(pts, Shade(fill, 0.78f));
    // The bright layer is smaller and moved up, which leaves a wider dark rim below. For radius
    // 112 the rim is about 11 at the top and 29 at the bottom.
    img.FillPolygon(scaled(0.82f, -radius * 0.08f), fill);
    img.FillPolygon(scaled(0.45f, -radius * 0.3f), GLOSS);
}

std::vector<Point> circle(float cx, float cy, float r, int n = 96) {
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) pts.push_back({cx + r * std::cos(2 * PI * i / n), cy + r * std::sin(2 * PI * i / n)});
    return pts;
}

std::vector<Point> star(float cx, float cy, float outer, float inner) {
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps 36 degrees, with even points on the outer radius and odd
        // ones on the inner.
        float a = -PI / 2 + i * PI / 5, r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

Image button(Rgba fill) {
    Image img(720, 240);
    styledRound(img, 8, 8, 712, 232, 70, fill, 12);
    return halve(img);
}

Image icon() { return Image(256, 256); }

// One folded finger of the pointing hand, a rounded bump along the palm's upper edge.
void fingerKnuckle(Image& palm, float cx, Rgba skin, Rgba shade) {
    palm.FillRoundRect(cx - 48, 10, cx + 48, 180, 48, OUTLINE);
    palm.FillRoundRect(cx - 36, 22, cx + 36, 180, 36, shade);
    // Stops 10 pixels short of the shade on the right, leaving a shaded side. The finger and palm
    // do the same with 20.
    palm.FillRoundRect(cx - 36, 22, cx + 26, 170, 32, skin);
}

}  // namespace

std::vector<std::pair<std::string, Image>> UiPainter::PaintAll() {
    std::vector<std::pair<std::string, Image>> out;
    out.emplace_back("button_green.png", button({96, 178, 64, 255}));
    out.emplace_back("button_blue.png", button({64, 132, 206, 255}));
    out.emplace_back("button_orange.png", button({236, 146, 48, 255}));
    {
        Image img = icon();
        styledShape(img, circle(128, 128, 112), {206, 64, 52, 255}, 12);
        img.Line({88, 88}, {168, 168}, 26, {250, 244, 230, 255});
        img.Line({168, 88}, {88, 168}, 26, {250, 244, 230, 255});
        out.emplace_back("button_close.png", halve(img));
    }
    {
        Image img = icon();
        styledShape(img, circle(128, 128, 112), {64, 132, 206, 255}, 12);
        img.FillRoundRect(92, 78, 118, 178, 6, {250, 244, 230, 255});
        img.FillRoundRect(138, 78, 164, 178, 6, {250, 244, 230, 255});
        out.emplace_back("button_pause.png", halve(img));
    }
    {
        // No gloss: a panel is stretched far beyond its painted size, and a gloss would end in
        // a visible step across the window.
        Image img(1200, 880);
        img.FillRoundRect(8, 8, 1192, 872, 60, OUTLINE);
        img.FillRoundRect(22, 22, 1178, 858, 46, Shade({232, 208, 160, 255}, 0.8f));
        // Ends at 840 where the darker layer below ends at 858, leaving an 18 pixel lip along the
        // bottom.
        img.FillRoundRect(22, 22, 1178, 840, 46, {232, 208, 160, 255});
        img.FillRoundRect(60, 60, 1140, 820, 36, Shade({232, 208, 160, 255}, 0.85f));
        img.FillRoundRect(64, 66, 1136, 820, 34, {243, 226, 188, 255});
        out.emplace_back("panel.png", halve(img));
    }
    {
        Image img(280, 280);
        styledRound(img, 6, 6, 274, 274, 40, {120, 86, 58, 255}, 10);
        img.FillRoundRect(26, 26, 254, 254, 26, {246, 236, 212, 255});
        out.emplace_back("slot.png", halve(img));
    }
    {
        Image img = icon();
        styledShape(img, circle(128, 128, 110), {244, 190, 50, 255}, 12);
        img.FillPolygon(star(128, 132, 56, 24), {255, 226, 120, 255});
        out.emplace_back("coin.png", halve(img));
    }
    {
        Image img = icon();
        std::vector<Point> heart;
        // Traces a heart curve whose y points up, hence the minus when it is placed. At t = 0 y is
        // 5, the notch at 122 - 32 = 90; at t = PI it is -17, the tip at about 231.
        for (int i = 0; i < 96; ++i) {
            float t = 2 * PI * i / 96;
            float x = 16 * std::pow(std::sin(t), 3.0f);
            float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            heart.push_back({128 + x * 6.4f, 122 - y * 6.4f});
        }
        styledShape(img, heart, {222, 52, 70, 255}, 12);
        out.emplace_back("heart.png", halve(img));
    }
    {
        Image img = icon();
        // The handle comes first so that the disc covers its upper end.
        img.Line({150, 150}, {226, 226}, 40, {58, 36, 22, 255});
        img.Line({156, 156}, {220, 220}, 22, {150, 96, 52, 255});
        styledShape(img, circle(108, 108, 82), {120, 190, 230, 255}, 14);
        out.emplace_back("hint.png", halve(img));
    }
    {
        Image img = icon();
        styledShape(img, star(128, 136, 118, 50), {250, 204, 48, 255}, 12);
        out.emplace_back("star.png", halve(img));
    }
    {
        Image img = icon();
        img.Line({150, 74}, {190, 30}, 12, {120, 86, 58, 255});
        img.FillEllipse(196, 26, 20, 20, {255, 180, 40, 255});
        img.FillEllipse(196, 26, 9, 9, {255, 246, 200, 255});
        // Fuse, spark and this cap are painted before the ball, which then overlaps their lower
        // parts.
        img.FillRoundRect(118, 50, 170, 86, 8, {58, 36, 22, 255});
        styledShape(img, circle(120, 150, 92), {70, 70, 84, 255}, 12);
        out.emplace_back("bomb.png", halve(img));
    }
    {
        Image img = icon();
        img.FillRoundRect(106, 6, 150, 40, 8, {58, 36, 22, 255});
        styledShape(img, circle(128, 144, 104), {236, 146, 48, 255}, 12);
        img.FillEllipse(128, 144, 78, 78, {250, 244, 230, 255});
        img.Line({128, 144}, {128, 88}, 12, {58, 36, 22, 255});
        img.Line({128, 144}, {168, 160}, 10, {58, 36, 22, 255});
        out.emplace_back("timer.png", halve(img));
    }
    {
        Image img(1024, 2048, {120, 22, 30, 255});
        // Velvet folds: the shade of a column depends on x alone.
        for (int x = 0; x < 1024; ++x) {
            // One fold is 128 pixels wide, so 8 whole folds fit and the left and right edges
            // match. The factor runs from 1.0 at x = 0 down to 0.72 at x = 64.
            float f = 0.72f + 0.28f * (0.5f + 0.5f * std::cos(2 * PI * x / 128.0f));
            Rgba c = Shade({150, 28, 38, 255}, f);
            for (int y = 0; y < 2048; ++y) img.At(x, y) = c;
        }
        img.FillRect(0, 1900, 1024, 1960, OUTLINE);
        img.FillRect(0, 1908, 1024, 1952, {220, 170, 60, 255});
        // Places 32 tassels, 18 wide with gaps of 14. They start at 1950, inside the gold band, so
        // they cross the dark line beneath it.
        for (float x = 8; x < 1024; x += 32) img.FillRoundRect(x, 1950, x + 18, 2040, 8, {200, 150, 50, 255});
        out.emplace_back("curtain.png", halve(img));
    }
    {
        // The pointing hand of the tutorials, in two parts so that the finger can bend: the
        // finger (its lower end hides behind the palm) and the palm with its knuckles and cuff.
        constexpr Rgba SKIN{242, 201, 160, 255};
        constexpr Rgba SKIN_SHADE{214, 164, 124, 255};
        Image finger(144, 360);
        finger.FillRoundRect(0, 0, 144, 360, 72, OUTLINE);
        finger.FillRoundRect(12, 12, 132, 360, 60, SKIN_SHADE);
        finger.FillRoundRect(12, 12, 112, 348, 50, SKIN);
        finger.FillRoundRect(40, 44, 92, 104, 24, {250, 228, 210, 255});
        out.emplace_back("hand_finger.png", halve(finger));

        Image palm(440, 520);
        // Knuckles go first because the palm must cover their lower ends, which reach y 180 while
        // the palm starts at 70. Each one also overlaps its left neighbour. The cuff comes last,
        // over the palm's lower edge.
        for (float x : {232.0f, 310.0f, 384.0f}) fingerKnuckle(palm, x, SKIN, SKIN_SHADE);
        palm.FillRoundRect(20, 70, 430, 440, 90, OUTLINE);
        palm.FillRoundRect(34, 84, 416, 426, 78, SKIN_SHADE);
        palm.FillRoundRect(34, 84, 396, 406, 70, SKIN);
        palm.FillRoundRect(60, 400, 400, 520, 24, OUTLINE);
        palm.FillRoundRect(74, 412, 386, 508, 16, {64, 132, 206, 255});
        out.emplace_back("hand_palm.png", halve(palm));
    }
    return out;
}

}  // namespace vellmoor::content
