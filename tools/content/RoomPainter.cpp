/*
 * Paints a room from a SceneSource: wall, floor, then furniture, each over what is already there.
 * Paint starts a fresh mImage and empties mAreas; the painting methods draw into the one and add
 * to the other the strips some surfaces offer, as an x range, a y range and a fifth figure. Shapes
 * are laid out with y rising from the bottom of the picture to the ceiling. Variation comes from
 * the one mRandom in drawing order, so an added or removed draw changes what is painted after it.
 */
#include "tools/content/RoomPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellmoor::content {

namespace {

constexpr Rgba SHADOW{20, 12, 8, 255};
constexpr Rgba OUTLINE{40, 26, 18, 255};

Rgba withAlpha(Rgba c, std::uint8_t a) {
    c.A = a;
    return c;
}

}  // namespace

RoomPainter::RoomPainter(const SceneSource& source, engine::Random& random)
    : mSource(source), mRandom(random) {}

void RoomPainter::rect(float x, float y, float w, float h, Rgba c) {
    // x, y is the lower left corner, so the upper edge y + h is passed first and becomes the top
    // of the filled box.
    mImage.FillRect(x, iy(y + h), x + w, iy(y), c);
}

void RoomPainter::shadow(float x, float y, float w, float h, float spread, float opacity) {
    // A soft shadow from stacked, growing translucent rounded rectangles.
    constexpr int STEPS = 6;
    // From the widest layer to the narrowest, each at a sixth of the opacity: with spread 18 they
    // reach 18, 15, 12, 9, 6 and 3 px out. The middle lies under all six and the rim under one,
    // which makes the fade.
    for (int i = STEPS; i >= 1; --i) {
        float g = spread * i / STEPS;
        auto a = static_cast<std::uint8_t>(255.0f * opacity / STEPS);
        mImage.FillRoundRect(x - g, iy(y + h + g), x + w + g, iy(y - g), g + 2, withAlpha(SHADOW, a));
    }
}

Image RoomPainter::Paint() {
    mImage = Image(mSource.Width, mSource.Height, mSource.WallColor);
    mAreas.clear();
    paintWall();
    paintFloor();
    // Wall pieces first, standing furniture in file order after them, so the file decides depth.
    for (const FurnitureSpec& f : mSource.Furniture) {
        // The test in the second loop is the exact opposite of this one. A kind added here alone
        // would be painted twice, one added there alone not at all. Rugs belong here so that
        // furniture stands on them.
        if (f.Kind == "window" || f.Kind == "door" || f.Kind == "painting" || f.Kind == "clock" || f.Kind == "rug") {
            paintPiece(f);
        }
    }
    for (const FurnitureSpec& f : mSource.Furniture) {
        if (!(f.Kind == "window" || f.Kind == "door" || f.Kind == "painting" || f.Kind == "clock" || f.Kind == "rug")) {
            paintPiece(f);
        }
    }
    // Moved because a member would otherwise be copied; the next Paint assigns a new image first.
    return std::move(mImage);
}

void RoomPainter::paintWall() {
    const float w = static_cast<float>(mSource.Width), top = static_cast<float>(mSource.Height), floor = mSource.FloorLine;
    const Rgba a = mSource.WallColor, b = mSource.WallAccent;
    // Paint has already filled the picture with WallColor, so the patterns add only what differs,
    // and an unknown name leaves a plain wall with its moulding.
    if (mSource.WallPattern == "stripes") {
        for (float x = 0; x < w; x += 96) rect(x + 48, floor, 48, top - floor, b);
        for (float x = 0; x < w; x += 96) rect(x + 46, floor, 4, top - floor, withAlpha(Shade(b, 0.85f), 120));
    } else if (mSource.WallPattern == "panels") {
        float rail = floor + (top - floor) * 0.34f;
        rect(0, floor, w, rail - floor, b);
        // Only whole panels are painted: at width 800 they start at 40, 300 and 560, and the next
        // at 820 fails the test.
        for (float x = 40; x + 220 < w; x += 260) {
            rect(x, floor + 40, 220, rail - floor - 80, Shade(b, 0.9f));
            rect(x + 10, floor + 50, 200, rail - floor - 100, Shade(b, 1.05f));
        }
        rect(0, rail - 6, w, 22, Shade(b, 0.75f));
        rect(0, rail + 12, w, 6, withAlpha(SHADOW, 70));
        for (float x = 0; x < w; x += 180) {
            for (float y = rail + 90; y < top - 60; y += 180) {
                // Odd rows shift by half the 180 px step. The first row is at rail + 90, giving
                // 0.5 and no shift, the second 1.5 and a shift of 90.
                float ox = (static_cast<int>((y - rail) / 180) % 2) * 90;
                mImage.FillEllipse(x + ox, iy(y), 10, 16, withAlpha(Shade(a, 0.86f), 200));
            }
        }
    } else if (mSource.WallPattern == "bricks") {
        int row = 0;
        for (float y = floor; y < top; y += 56, ++row) {
            float off = (row % 2) * 70.0f;
            // Odd rows start half a brick left of the picture, so the upright joints alternate.
            // Bricks of 132 by 48 in cells of 140 by 56 leave 8 px joints in the wall colour.
            for (float x = -off; x < w; x += 140) {
                Rgba c = Shade(a, mRandom.Range(0.88f, 1.06f));
                rect(x + 4, y + 4, 132, 48, c);
            }
        }
    } else if (mSource.WallPattern == "tiles") {
        float tileTop = floor + (top - floor) * 0.45f;
        for (float y = floor; y < tileTop; y += 72) {
            for (float x = 0; x < w; x += 72) rect(x + 3, y + 3, 66, 66, Shade(b, mRandom.Range(0.95f, 1.04f)));
        }
        rect(0, tileTop, w, 14, Shade(b, 0.8f));
    }
    // Crown moulding at the ceiling.
    rect(0, top - 46, w, 46, Shade(a, 0.82f));
    rect(0, top - 52, w, 8, Shade(a, 1.1f));
    rect(0, top - 62, w, 10, withAlpha(SHADOW, 60));
}

void RoomPainter::paintFloor() {
    const float w = static_cast<float>(mSource.Width), floor = mSource.FloorLine;
    const Rgba a = mSource.FloorColor, b = mSource.FloorAccent;
    rect(0, 0, w, floor, a);
    if (mSource.FloorPattern == "planks") {
        for (float y = 0; y < floor; y += 44) {
            float x = -mRandom.Range(0.0f, 300.0f);
            while (x < w) {
                float len = mRandom.Range(260.0f, 520.0f);
                rect(x + 2, y + 2, len - 4, 40, Shade(a, mRandom.Range(0.86f, 1.08f)));
                rect(x + 2, y + 2, len - 4, 3, withAlpha(b, 160));
                x += len;
            }
        }
    } else if (mSource.FloorPattern == "checker") {
        int i = 0;
        for (float y = 0; y < floor; y += 112, ++i) {
            int j = 0;
            for (float x = 0; x < w; x += 112, ++j) rect(x, y, 112, 112, ((i + j) % 2) ? b : a);
        }
    } else if (mSource.FloorPattern == "stone") {
        for (float y = 0; y < floor; y += 96) {
            float x = -mRandom.Range(0.0f, 120.0f);
            while (x < w) {
                float len = mRandom.Range(120.0f, 240.0f);
                mImage.FillRoundRect(x + 4, iy(y + 92), x + len - 4, iy(y + 4), 10, Shade(a, mRandom.Range(0.85f, 1.1f)));
                x += len;
            }
        }
    } else {
        // Any other pattern name gets dots 64 px apart, with odd rows moved by 32.
        for (float y = 0; y < floor; y += 32) {
            for (float x = static_cast<float>(static_cast<int>(y / 32) % 2) * 32; x < w; x += 64) {
                rect(x + 26, y + 14, 6, 6, withAlpha(b, 120));
            }
        }
    }
    // Skirting board.
    rect(0, floor - 6, w, 40, Shade(mSource.WallAccent, 0.62f));
    rect(0, floor + 30, w, 6, Shade(mSource.WallAccent, 0.8f));
    // The floor's strip is always first in mAreas: Paint clears the list and paintWall adds
    // nothing. It ends 60 px below the floor line, clear of the skirting board.
    mAreas.push_back({30, w - 30, 24, floor - 60, 8.0f});
}

void RoomPainter::paintPiece(const FurnitureSpec& f) {
    // An unknown kind matches nothing and is skipped without a report.
    if (f.Kind == "window") window(f);
    else if (f.Kind == "door") door(f);
    else if (f.Kind == "painting") painting(f);
    else if (f.Kind == "shelf") shelf(f);
    else if (f.Kind == "table") table(f);
    else if (f.Kind == "cabinet") cabinet(f, false);
    else if (f.Kind == "counter") cabinet(f, true);
    else if (f.Kind == "bed") bed(f);
    else if (f.Kind == "sofa") sofa(f);
    else if (f.Kind == "rug") rug(f);
    else if (f.Kind == "lamp") lamp(f);
    else if (f.Kind == "clock") clock(f);
    else if (f.Kind == "fireplace") fireplace(f);
}

void RoomPainter::window(const FurnitureSpec& f) {
    shadow(f.X + 10, f.Y - 14, f.W, f.H, 18, 0.35f);
    rect(f.X, f.Y, f.W, f.H, f.Color);
    float m = 22;
    // Night sky: the scene is a crime scene after dark, with a moon.
    mImage.GradientRect(static_cast<int>(f.X + m), static_cast<int>(iy(f.Y + f.H - m)), static_cast<int>(f.X + f.W - m),
                        static_cast<int>(iy(f.Y + m)), Rgba{24, 34, 70, 255}, Rgba{70, 90, 130, 255});
    mImage.FillEllipse(f.X + f.W * 0.7f, iy(f.Y + f.H * 0.72f), f.W * 0.08f, f.W * 0.08f, Rgba{235, 232, 205, 255});
    for (int i = 0; i < 14; ++i) {
        float sx = mRandom.Range(f.X + m, f.X + f.W - m), sy = mRandom.Range(f.Y + f.H * 0.5f, f.Y + f.H - m);
        mImage.FillEllipse(sx, iy(sy), 2, 2, Rgba{220, 225, 240, 200});
    }
    rect(f.X + f.W * 0.5f - 8, f.Y + m, 16, f.H - 2 * m, f.Color);
    rect(f.X + m, f.Y + f.H * 0.5f - 8, f.W - 2 * m, 16, f.Color);
    rect(f.X - 20, f.Y - 24, f.W + 40, 30, Shade(f.Color, 0.85f));
    // The sill is 30 px high from f.Y - 24, so its upper edge is at f.Y + 6; low and high are the
    // same, a line instead of a strip.
    mAreas.push_back({f.X - 10, f.X + f.W + 10, f.Y + 6, f.Y + 6, 1.0f});
    // Curtains.
    for (int side = 0; side < 2; ++side) {
        float cx = side == 0 ? f.X - 70 : f.X + f.W - 40;
        for (int k = 0; k < 4; ++k) {
            rect(cx + k * 27, f.Y - 60, 27, f.H + 110, Shade(f.Accent, k % 2 ? 0.82f : 1.0f));
        }
    }
    // Painted last, the rod covers the curtain tops: they reach f.H + 50 above f.Y, and the rod
    // spans f.H + 44 to f.H + 58.
    rect(f.X - 90, f.Y + f.H + 44, f.W + 180, 14, Shade(f.Color, 0.7f));
}

void RoomPainter::door(const FurnitureSpec& f) {
    shadow(f.X + 8, f.Y, f.W, f.H, 14, 0.3f);
    rect(f.X - 18, f.Y, f.W + 36, f.H + 18, Shade(f.Color, 0.8f));
    rect(f.X, f.Y, f.W, f.H, f.Color);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            // Two panels and three 20 px gaps fill the width; upright the gaps are 20, 40 and 20.
            // A door 260 by 480 gets panels of 100 by 200, at 20 and 140 across and at 20 and 260
            // up.
            float pw = (f.W - 60) / 2, ph = (f.H - 80) / 2;
            float px = f.X + 20 + c * (pw + 20), py = f.Y + 20 + r * (ph + 40);
            rect(px, py, pw, ph, Shade(f.Color, 0.86f));
            rect(px + 8, py + 8, pw - 16, ph - 16, Shade(f.Color, 1.06f));
        }
    }
    mImage.FillEllipse(f.X + f.W - 30, iy(f.Y + f.H * 0.48f), 12, 12, f.Accent);
}

void RoomPainter::painting(const FurnitureSpec& f) {
    shadow(f.X + 8, f.Y - 10, f.W, f.H, 12, 0.35f);
    rect(f.X, f.Y, f.W, f.H, f.Color);
    float m = std::min(f.W, f.H) * 0.1f;
    // The landscape is painted on its own canvas so that nothing spills over the frame.
    int w = static_cast<int>(f.W - 2 * m), h = static_cast<int>(f.H - 2 * m);
    Image canvas(w, h);
    canvas.GradientRect(0, 0, w, h, Shade(f.Accent, 1.1f), Shade(f.Accent, 0.7f));
    // On this canvas y grows downwards, so ellipses centred on h show only their upper halves, as
    // hills.
    canvas.FillEllipse(w * 0.3f, static_cast<float>(h), w * 0.55f, h * 0.45f, Rgba{70, 96, 60, 255});
    canvas.FillEllipse(w * 0.8f, static_cast<float>(h), w * 0.45f, h * 0.32f, Rgba{52, 78, 50, 255});
    canvas.FillEllipse(w * 0.72f, h * 0.25f, w * 0.07f, w * 0.07f, Rgba{250, 220, 150, 255});
    mImage.Draw(canvas, static_cast<int>(f.X + m), static_cast<int>(iy(f.Y + f.H - m)));
}

void RoomPainter::books(float x0, float x1, float y, float maxH) {
    static constexpr Rgba COLOURS[] = {{120, 30, 30, 255}, {40, 60, 110, 255}, {50, 90, 50, 255},
                                       {150, 110, 40, 255}, {90, 50, 90, 255}, {60, 50, 40, 255}};
    float x = x0;
    while (x < x1) {
        float bw = mRandom.Range(14.0f, 30.0f), bh = maxH * mRandom.Range(0.7f, 0.95f);
        // The row ends before a book that would pass x1, so up to 30 px can stay empty.
        if (x + bw > x1) break;
        // COLOURS has six entries, so this integer Range must never yield 6.
        Rgba c = COLOURS[mRandom.Range(0, 6)];
        c = Shade(c, mRandom.Range(0.8f, 1.15f));
        rect(x, y, bw - 2, bh, c);
        rect(x + 3, y + bh * 0.75f, bw - 8, 4, withAlpha(Rgba{230, 200, 120, 255}, 170));
        x += bw;
    }
}

void RoomPainter::shelf(const FurnitureSpec& f) {
    shadow(f.X + 12, f.Y, f.W, f.H, 20, 0.4f);
    rect(f.X, f.Y, f.W, f.H, f.Color);
    rect(f.X + 16, f.Y + 16, f.W - 32, f.H - 32, Shade(f.Color, 0.55f));
    // At least one shelf, so that step never divides by zero. With f.H 432 and four shelves step
    // is 100 and the boards lie 16, 116, 216 and 316 above f.Y.
    int n = std::max(1, f.Shelves);
    float step = (f.H - 32) / n;
    for (int i = 0; i < n; ++i) {
        float y = f.Y + 16 + i * step;
        rect(f.X + 16, y, f.W - 32, 14, Shade(f.Color, 1.1f));
        rect(f.X + 16, y + 14, f.W - 32, 8, withAlpha(SHADOW, 90));
        // Books fill part of some shelves; the rest is left for objects.
        if (mRandom.Value() < 0.65f) {
            // The limits keep the row on the board: at f.W 300 it starts at most 134 in, is at
            // most 117 long and ends by 20 + 134 + 117 = 271, before the inner edge at 284.
            float start = mRandom.Range(0.0f, 0.5f) * (f.W - 32);
            books(f.X + 20 + start, f.X + 20 + start + (f.W - 40) * mRandom.Range(0.2f, 0.45f), y + 14, step - 30);
        }
        // Added with or without books; the board's upper edge is at y + 14. The top of the case is
        // added after the loop, so n shelves give n + 1 strips.
        mAreas.push_back({f.X + 20, f.X + f.W - 20, y + 12, y + 14, (f.W / 300.0f) * 1.5f});
    }
    rect(f.X - 10, f.Y + f.H - 18, f.W + 20, 22, Shade(f.Color, 1.15f));
    mAreas.push_back({f.X, f.X + f.W, f.Y + f.H + 2, f.Y + f.H + 4, f.W / 300.0f});
}

void RoomPainter::table(const FurnitureSpec& f) {
    float top = 28;
    mImage.FillEllipse(f.X + f.W * 0.5f, iy(f.Y + 6), f.W * 0.55f, 22, withAlpha(SHADOW, 90));
    for (float lx : {f.X + 24, f.X + f.W - 54}) rect(lx, f.Y, 30, f.H - top, Shade(f.Color, 0.8f));
    rect(f.X + 54, f.Y + f.H - top - 40, f.W - 108, 40, Shade(f.Color, 0.7f));
    rect(f.X, f.Y + f.H - top, f.W, top, f.Color);
    rect(f.X, f.Y + f.H - 6, f.W, 6, Shade(f.Color, 1.2f));
    rect(f.X, f.Y + f.H - top - 8, f.W, 8, withAlpha(SHADOW, 100));
    mAreas.push_back({f.X + 8, f.X + f.W - 8, f.Y + f.H - 4, f.Y + f.H + 8, f.W / 240.0f * 1.6f});
}

void RoomPainter::cabinet(const FurnitureSpec& f, bool counter) {
    shadow(f.X + 10, f.Y, f.W, f.H, 16, 0.35f);
    rect(f.X, f.Y, f.W, f.H, f.Color);
    // One door for each full 170 px and at least one: f.W 500 gives two, each (500 - 24) / 2 = 238
    // wide.
    int doors = std::max(1, static_cast<int>(f.W / 170));
    float dw = (f.W - 24) / doors;
    for (int i = 0; i < doors; ++i) {
        float x = f.X + 12 + i * dw;
        rect(x + 4, f.Y + 16, dw - 8, f.H - 64, Shade(f.Color, 0.88f));
        rect(x + 14, f.Y + 26, dw - 28, f.H - 84, Shade(f.Color, 1.04f));
        // Even doors have the knob at the right and odd ones at the left, so the knobs of a pair
        // meet in the middle.
        mImage.FillEllipse(x + (i % 2 ? 22 : dw - 22), iy(f.Y + f.H - 80), 7, 7, f.Accent);
    }
    rect(f.X + 12, f.Y + f.H - 44, f.W - 24, 26, Shade(f.Color, 0.92f));
    Rgba topColour = counter ? f.Accent : Shade(f.Color, 1.15f);
    rect(f.X - 12, f.Y + f.H - 18, f.W + 24, 22, topColour);
    rect(f.X - 12, f.Y + f.H - 22, f.W + 24, 4, withAlpha(SHADOW, 110));
    mAreas.push_back({f.X, f.X + f.W, f.Y + f.H + 2, f.Y + f.H + 4, f.W / 240.0f * 1.6f});
}

void RoomPainter::bed(const FurnitureSpec& f) {
    shadow(f.X + 10, f.Y, f.W, f.H * 0.6f, 18, 0.35f);
    rect(f.X, f.Y, 40, f.H, Shade(f.Color, 0.9f));
    mImage.FillRoundRect(f.X, iy(f.Y + f.H + 30), f.X + 40, iy(f.Y + f.H - 40), 18, f.Color);
    rect(f.X + 40, f.Y + 30, f.W - 60, f.H * 0.45f, Shade(f.Color, 0.8f));
    mImage.FillRoundRect(f.X + 40, iy(f.Y + f.H * 0.62f), f.X + f.W, iy(f.Y + 40), 26, Rgba{225, 222, 210, 255});
    mImage.FillRoundRect(f.X + f.W * 0.35f, iy(f.Y + f.H * 0.64f), f.X + f.W + 6, iy(f.Y + 30), 30, f.Accent);
    // The pillow lies clear of the blanket: at f.W 600 it runs from 60 to 192 and the blanket
    // starts at 210.
    mImage.FillRoundRect(f.X + 60, iy(f.Y + f.H * 0.78f), f.X + 60 + f.W * 0.22f, iy(f.Y + f.H * 0.56f), 28,
                         Rgba{240, 238, 230, 255});
    rect(f.X + f.W - 30, f.Y, 30, f.H * 0.5f, Shade(f.Color, 0.9f));
    mAreas.push_back({f.X + f.W * 0.38f, f.X + f.W - 20, f.Y + f.H * 0.6f, f.Y + f.H * 0.64f, 1.5f});
}

void RoomPainter::sofa(const FurnitureSpec& f) {
    mImage.FillEllipse(f.X + f.W * 0.5f, iy(f.Y + 8), f.W * 0.55f, 24, withAlpha(SHADOW, 90));
    mImage.FillRoundRect(f.X + 30, iy(f.Y + f.H), f.X + f.W - 30, iy(f.Y + f.H * 0.4f), 30, Shade(f.Color, 0.9f));
    mImage.FillRoundRect(f.X + 20, iy(f.Y + f.H * 0.52f), f.X + f.W - 20, iy(f.Y + 30), 24, f.Color);
    // At least two cushions: f.W 700 gives three at steps of 580 / 3, about 193 px, with 8 px
    // between them.
    int n = std::max(2, static_cast<int>(f.W / 220));
    float cw = (f.W - 120) / n;
    for (int i = 0; i < n; ++i) {
        mImage.FillRoundRect(f.X + 60 + i * cw + 4, iy(f.Y + f.H * 0.56f), f.X + 60 + (i + 1) * cw - 4, iy(f.Y + f.H * 0.4f), 16,
                             Shade(f.Color, 1.08f));
    }
    // Painted after the cushions, whose outer ends at 64 px reach under the 70 px arms.
    for (float ax : {f.X, f.X + f.W - 70}) {
        mImage.FillRoundRect(ax, iy(f.Y + f.H * 0.7f), ax + 70, iy(f.Y + 24), 28, Shade(f.Color, 0.82f));
    }
    rect(f.X + 40, f.Y, 24, 30, OUTLINE);
    rect(f.X + f.W - 64, f.Y, 24, 30, OUTLINE);
    mImage.FillRoundRect(f.X + f.W * 0.62f, iy(f.Y + f.H * 0.74f), f.X + f.W * 0.62f + 110, iy(f.Y + f.H * 0.5f), 24, f.Accent);
    mAreas.push_back({f.X + 70, f.X + f.W - 70, f.Y + f.H * 0.55f, f.Y + f.H * 0.57f, f.W / 400.0f});
}

void RoomPainter::rug(const FurnitureSpec& f) {
    mImage.FillRoundRect(f.X, iy(f.Y + f.H), f.X + f.W, iy(f.Y), 18, Shade(f.Color, 0.8f));
    mImage.FillRoundRect(f.X + 20, iy(f.Y + f.H - 20), f.X + f.W - 20, iy(f.Y + 20), 12, f.Color);
    for (float x = f.X + 60; x < f.X + f.W - 60; x += 70) {
        float cy = f.Y + f.H * 0.5f;
        mImage.FillPolygon({{x, iy(cy + 26)}, {x + 22, iy(cy)}, {x, iy(cy - 26)}, {x - 22, iy(cy)}}, f.Accent);
    }
    rect(f.X + 40, f.Y + 34, f.W - 80, 8, f.Accent);
    rect(f.X + 40, f.Y + f.H - 42, f.W - 80, 8, f.Accent);
}

void RoomPainter::lamp(const FurnitureSpec& f) {
    float cx = f.X + f.W * 0.5f;
    mImage.FillEllipse(cx, iy(f.Y + 6), f.W * 0.45f, 12, withAlpha(SHADOW, 100));
    mImage.FillEllipse(cx, iy(f.Y + 10), f.W * 0.3f, 12, Shade(f.Color, 0.8f));
    // The pole ends inside the shade, which is painted over it: with f.H 400 it reaches 310 and
    // the shade starts at 288.
    rect(cx - 6, f.Y + 10, 12, f.H - f.H * 0.25f, f.Color);
    float sy = f.Y + f.H * 0.72f;
    mImage.FillPolygon({{cx - f.W * 0.5f, iy(sy)}, {cx + f.W * 0.5f, iy(sy)}, {cx + f.W * 0.28f, iy(f.Y + f.H)},
                        {cx - f.W * 0.28f, iy(f.Y + f.H)}},
                       f.Accent);
    mImage.FillPolygon({{cx - f.W * 0.5f, iy(sy)}, {cx + f.W * 0.5f, iy(sy)}, {cx + f.W * 0.5f, iy(sy - 8)},
                        {cx - f.W * 0.5f, iy(sy - 8)}},
                       Shade(f.Accent, 0.8f));
}

void RoomPainter::clock(const FurnitureSpec& f) {
    float cx = f.X + f.W * 0.5f, cy = f.Y + f.H * 0.5f, r = std::min(f.W, f.H) * 0.5f;
    mImage.FillEllipse(cx + 8, iy(cy - 8), r + 6, r + 6, withAlpha(SHADOW, 80));
    mImage.FillEllipse(cx, iy(cy), r, r, f.Color);
    mImage.FillEllipse(cx, iy(cy), r * 0.84f, r * 0.84f, Rgba{236, 228, 205, 255});
    for (int i = 0; i < 12; ++i) {
        // A twelfth of a turn, 30 degrees, for each mark, counted from the right-hand side.
        float a = i * std::numbers::pi_v<float> / 6;
        mImage.FillEllipse(cx + std::cos(a) * r * 0.7f, iy(cy + std::sin(a) * r * 0.7f), 3, 3, OUTLINE);
    }
    mImage.Line({cx, iy(cy)}, {cx + r * 0.45f, iy(cy + r * 0.2f)}, 6, OUTLINE);
    mImage.Line({cx, iy(cy)}, {cx - r * 0.1f, iy(cy + r * 0.62f)}, 4, OUTLINE);
}

void RoomPainter::fireplace(const FurnitureSpec& f) {
    shadow(f.X + 10, f.Y, f.W, f.H, 16, 0.35f);
    rect(f.X, f.Y, f.W, f.H, f.Color);
    for (float y = f.Y; y < f.Y + f.H - 40; y += 40) {
        for (float x = f.X + (static_cast<int>((y - f.Y) / 40) % 2) * 30; x < f.X + f.W - 10; x += 60) {
            // The last brick is cut to end 3 px before the side: at f.W 400 one starting at 360 is
            // min(54, 34) = 34 wide and ends at 397. The loop's limit of 10 keeps it wider than 4
            // px.
            rect(x + 3, y + 3, std::min(54.0f, f.X + f.W - x - 6), 34, Shade(f.Color, mRandom.Range(0.85f, 1.08f)));
        }
    }
    float ow = f.W * 0.56f, oh = f.H * 0.55f, ox = f.X + (f.W - ow) * 0.5f;
    mImage.FillRoundRect(ox, iy(f.Y + oh), ox + ow, iy(f.Y), 40, Rgba{25, 16, 12, 255});
    // Logs, then tongues of flame from wide and red to narrow and yellow.
    float fx = ox + ow * 0.5f;
    mImage.Line({fx - ow * 0.3f, iy(f.Y + 16)}, {fx + ow * 0.25f, iy(f.Y + 30)}, 22, Rgba{90, 50, 30, 255});
    mImage.Line({fx - ow * 0.2f, iy(f.Y + 32)}, {fx + ow * 0.3f, iy(f.Y + 14)}, 22, Rgba{110, 64, 36, 255});
    static constexpr Rgba FLAME[] = {{220, 70, 20, 235}, {250, 140, 30, 235}, {255, 215, 90, 240}};
    for (int layer = 0; layer < 3; ++layer) {
        // Later layers are narrower and lower, so the earlier ones show around them: 0.30, 0.22
        // and 0.14 of the opening's width, 0.75, 0.60 and 0.45 of its height.
        float spread = ow * (0.3f - 0.08f * layer), height = oh * (0.75f - 0.15f * layer);
        for (int t = -2; t <= 2; ++t) {
            // Outer tongues are lower: t = 2 or -2 gives 1 - 0.36 = 0.64 of the middle one's
            // height before the random factor.
            float bx = fx + t * spread * 0.4f, h = height * (1.0f - 0.18f * std::abs(t)) * mRandom.Range(0.85f, 1.1f);
            mImage.FillPolygon({{bx - spread * 0.3f, iy(f.Y + 24)}, {bx + spread * 0.3f, iy(f.Y + 24)},
                                {bx + mRandom.Range(-8.0f, 8.0f), iy(f.Y + 24 + h)}},
                               FLAME[layer]);
        }
    }
    rect(f.X - 30, f.Y + f.H - 10, f.W + 60, 34, f.Accent);
    rect(f.X - 30, f.Y + f.H - 16, f.W + 60, 6, withAlpha(SHADOW, 120));
    // The mantel's upper edge is 34 - 10 = 24 above f.Y + f.H, so the strip starts there.
    mAreas.push_back({f.X - 20, f.X + f.W + 20, f.Y + f.H + 24, f.Y + f.H + 26, f.W / 240.0f * 1.5f});
}

}  // namespace vellmoor::content
