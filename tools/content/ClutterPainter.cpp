/*
 * Draws small pictures from plain shapes, choosing kind, colour and some measurements by chance.
 * Clutter picks a kind that avoids the given looks and passes it to drawnKind, while Patch draws
 * its shapes itself and turns the result. All chance comes from the caller's generator, so adding,
 * removing or reordering a draw changes what later draws receive. Shapes are painted back to
 * front, later ones covering earlier ones.
 */
#include "tools/content/ClutterPainter.h"

namespace vellmoor::content {

namespace {

constexpr Rgba INK{40, 26, 18, 255};

// The room's muted colours that drawn clutter takes.
constexpr Rgba COLOURS[] = {{130, 40, 35, 255},   {45, 70, 115, 255},  {70, 100, 60, 255},
                            {170, 130, 60, 255},  {110, 70, 110, 255}, {90, 75, 60, 255},
                            {200, 190, 170, 255}, {60, 110, 110, 255}};

// The case numbers are also the positions in DRAWN_LOOKS, so a new or moved kind must change both,
// along with the count of 8 in Clutter. The default branch is kind 7. Only the bottle, the jar and
// the vase use c; the other kinds have colours of their own.
Image drawnKind(engine::Random& rng, int kind, Rgba c) {
    switch (kind) {
        case 0: {  // a stack of books lying flat
            Image img(150, 110);
            // The stack grows upwards from the bottom edge. Four books of at most 26 take up 104
            // of the 110 pixels, so the top one always fits.
            float y = 110;
            for (int i = 0; i < 4; ++i) {
                // The width is drawn before x because it limits x: a book 120 wide may start
                // anywhere from 0 to 30, which keeps it inside the picture.
                float w = rng.Range(100.0f, 140.0f), h = rng.Range(18.0f, 26.0f),
                      x = rng.Range(0.0f, 150.0f - w);
                Rgba bc = COLOURS[rng.Range(0, 8)];
                img.FillRoundRect(x, y - h, x + w, y, 3, bc);
                // The page edges form a strip 7 wide near the book's right end: a book from x = 10
                // with width 120 ends at 130 and has its strip from 120 to 127.
                img.FillRect(x + w - 10, y - h + 4, x + w - 3, y - 4, Rgba{235, 228, 210, 255});
                y -= h;
            }
            return img.Trimmed();
        }
        case 1: {  // bottle
            Image img(50, 140);
            img.FillRoundRect(6, 50, 44, 140, 10, Shade(c, 0.7f));
            // The neck runs down to 56 although the body starts at 50, so the two overlap and no
            // gap shows at the body's rounded top.
            img.FillRect(18, 8, 32, 56, Shade(c, 0.7f));
            img.FillRect(16, 0, 34, 12, INK);
            img.FillRect(10, 80, 40, 112, Rgba{230, 220, 190, 255});
            img.FillRect(12, 58, 17, 130, Rgba{255, 255, 255, 70});
            return img;
        }
        case 2: {  // jar with lid
            Image img(80, 96);
            img.FillRoundRect(4, 16, 76, 96, 14, Rgba{190, 200, 200, 200});
            img.FillRoundRect(10, 40, 70, 92, 10, Shade(c, 0.9f));
            img.FillRect(2, 4, 78, 20, Shade(c, 0.6f));
            return img;
        }
        case 3: {  // cardboard box
            Image img(130, 100);
            img.FillRect(0, 10, 130, 100, Rgba{170, 130, 85, 255});
            // The top face is 18 narrower on each side at its far edge, which makes the box look
            // seen slightly from above.
            img.FillPolygon({{0, 10}, {130, 10}, {112, 0}, {18, 0}}, Rgba{190, 150, 100, 255});
            img.FillRect(58, 10, 72, 100, Rgba{210, 190, 140, 255});
            return img;
        }
        case 4: {  // plate seen from the side
            Image img(130, 30);
            img.FillEllipse(65, 15, 64, 14, Rgba{235, 232, 222, 255});
            img.FillEllipse(65, 13, 44, 8, Rgba{215, 210, 200, 255});
            return img.Trimmed();
        }
        case 5: {  // candle in a holder
            Image img(60, 130);
            img.FillEllipse(30, 120, 28, 9, Rgba{180, 150, 70, 255});
            img.FillRect(20, 40, 40, 120, Rgba{240, 232, 210, 255});
            img.FillEllipse(30, 30, 6, 12, Rgba{255, 200, 90, 230});
            img.FillRect(29, 36, 31, 42, INK);
            return img;
        }
        case 6: {  // sheets of paper
            Image img(120, 90);
            img.FillPolygon({{10, 20}, {105, 6}, {116, 70}, {20, 86}}, Rgba{236, 230, 214, 255});
            img.FillPolygon({{0, 30}, {92, 22}, {98, 84}, {4, 90}}, Rgba{248, 244, 232, 255});
            // Five lines of writing, at y = 40, 49, 58, 67 and 76, each rising 4 to the right to
            // follow the tilt of the sheet.
            for (float y = 40; y < 80; y += 9)
                img.Line({12, y}, {86, y - 4}, 2, Rgba{90, 90, 110, 160});
            return img.Trimmed();
        }
        default: {  // vase
            Image img(80, 120);
            img.FillEllipse(40, 74, 36, 42, c);
            img.FillRect(26, 6, 54, 50, c);
            img.FillEllipse(40, 8, 18, 6, Shade(c, 0.6f));
            img.FillEllipse(28, 70, 6, 20, Rgba{255, 255, 255, 60});
            return img.Trimmed();
        }
    }
}

// What each drawn kind of clutter looks like, as the emoji of the catalogue that shows the same
// object: a scene that hides one of these draws none of that kind.
constexpr const char* DRAWN_LOOKS[] = {"📚", "🍾", "🫙", "📦", "🍽️", "🕯", "📄", "🏺"};

}  // namespace

ClutterPainter::Drawn ClutterPainter::Clutter(engine::Random& rng,
                                              const std::set<std::string>& targets) {
    // Indexing this way relies on Range leaving out its upper bound, since COLOURS has eight
    // entries.
    Rgba c = COLOURS[rng.Range(0, 8)];
    int kind = rng.Range(0, 8);
    // Steps to the next kind, wrapping at the end, until one is not among the targets: from 6,
    // with 6 and 7 taken, it goes to 7 and then 0. If all eight are taken, the eighth step is back
    // at the kind first drawn and that one is used.
    for (int tries = 0; tries < 8 && targets.count(DRAWN_LOOKS[kind]); ++tries)
        kind = (kind + 1) % 8;
    return {drawnKind(rng, kind, c), DRAWN_LOOKS[kind]};
}

// All shapes are given as fractions of size, so a patch keeps its form at any size; only the line
// widths are fixed in pixels.
ClutterPainter::Drawn ClutterPainter::Patch(engine::Random& rng, int size) {
    static constexpr Rgba CLOTH[] = {
        {150, 40, 40, 255}, {50, 80, 130, 255}, {210, 200, 170, 255}, {80, 110, 60, 255}};
    Image img(size, size);
    float s = static_cast<float>(size);
    const int kind = rng.Range(0, 3);
    switch (kind) {
        case 0: {
            Rgba c = CLOTH[rng.Range(0, 4)];
            img.FillPolygon({{s * 0.05f, s * 0.3f},
                             {s * 0.6f, s * 0.02f},
                             {s * 0.98f, s * 0.45f},
                             {s * 0.7f, s * 0.95f},
                             {s * 0.2f, s * 0.85f}},
                            c);
            // Three folds that lean and spread towards the bottom: at size 100 the first runs from
            // (15, 30) to (30, 85) and the third from (45, 30) to (70, 85).
            for (int i = 1; i < 4; ++i)
                img.Line({s * 0.15f * i, s * 0.3f}, {s * 0.2f * i + s * 0.1f, s * 0.85f}, 3,
                         Shade(c, 0.8f));
            break;
        }
        case 1: {
            // Only the red part varies, which moves the leaf between a deeper and a yellower
            // green.
            Rgba c{static_cast<std::uint8_t>(70 + rng.Range(0, 40)), 110, 50, 255};
            img.FillPolygon({{s * 0.5f, s * 0.02f},
                             {s * 0.92f, s * 0.4f},
                             {s * 0.5f, s * 0.98f},
                             {s * 0.08f, s * 0.4f}},
                            c);
            img.Line({s * 0.5f, s * 0.05f}, {s * 0.5f, s * 0.95f}, 2, Shade(c, 0.7f));
            break;
        }
        default:
            img.FillPolygon({{s * 0.02f, s * 0.1f},
                             {s * 0.9f, s * 0.02f},
                             {s * 0.98f, s * 0.8f},
                             {s * 0.1f, s * 0.95f}},
                            Rgba{238, 232, 215, 255});
            // At size 100 the lines start at y = 25, 37, 49, 61 and 73; the next, at 85, would be
            // past the limit of 80.
            for (float y = s * 0.25f; y < s * 0.8f; y += s * 0.12f) {
                img.Line({s * 0.15f, y}, {s * 0.8f, y - s * 0.05f}, 2, Rgba{90, 90, 110, 150});
            }
            break;
    }
    // Indexed by the same kind as the switch above, so the order must match its cases, with the
    // default branch last.
    static constexpr const char* LOOKS[] = {"cloth", "🍃", "📄"};
    return {img.Transformed(1.0f, rng.Range(-40.0f, 40.0f)), LOOKS[kind]};
}

}  // namespace vellmoor::content
