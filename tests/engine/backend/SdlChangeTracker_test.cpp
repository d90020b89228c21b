/*
 * Checks which pixel rectangles a tracker wants redrawn when one draw list follows another, and
 * when it scrolls the old picture instead. The tests feed hand-made lists to Track through a stub
 * drawing; the tracker remembers the previous call, so the order of the calls is part of each
 * case. Lists count y up from the bottom, the rectangles that come back count it down from the
 * top.
 */
#include "engine/backend/sdl/SdlChangeTracker.h"

#include "engine/backend/sdl/SdlFingerprint.h"
#include "tests/engine/backend/ListMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {
namespace {

constexpr int W = 160;
constexpr int H = 90;

// Texts go where their area is, and a quad wider than wholeFrom asks for a whole draw.
class PlainDrawing final : public SdlChangeTracker::Drawing {
public:
    explicit PlainDrawing(SdlChangeTracker& tracker) : mTracker(tracker) {}
    bool PlaceText(const DrawText& text, Rect& place) override {
        // Flips y: a text at y 30 with height 10 ends at 40 from the bottom, so its top is 90 - 40
        // = 50 from the top.
        place = {text.Area.X, static_cast<float>(H) - text.Area.YMax(), text.Area.Width, text.Area.Height};
        return true;
    }
    void AddGeometry(const DrawList&, const DrawCommand& command, bool, SdlFingerprint&) override {
        if (command.Bounds.Width > WholeFrom) mTracker.RequireWhole();
    }
    // Wider than any quad in these tests (the widest is 200), so a whole draw is asked for only
    // where a test lowers it.
    float WholeFrom = 1000.0f;

private:
    SdlChangeTracker& mTracker;
};

std::vector<SdlPixelRect> whole(int height) { return {{0, 0, W, height}}; }

// The defaults are the first draw of each case; a case names just the fields that differ in the
// second.
struct Frame final {
    Color Background = Color::FromHex(0x808080);
    float AX = 10.0f;
    Color A = Color::FromHex(0xff0000);
    bool B = true;
    Color BColour = Color::FromHex(0x0000ff);
    const char* Label = "12%";
    bool Badge = false;
    Color Dots = Color::White();
};

// The previous frame's footprints against the next one's: y-up quads, y-down rectangles out,
// one pixel more on each side of what a quad covers.
TEST(SdlChangeTracker, RedrawsWhereTheCommandsDiffer) {
    // Keeps each maker until the test ends, because the lambda returns a reference to the list
    // inside it.
    std::vector<std::unique_ptr<testing::ListMaker>> makers;
    const auto list = [&](const Frame& f) -> const DrawList& {
        testing::ListMaker& m = *makers.emplace_back(std::make_unique<testing::ListMaker>(W, H));
        m.Pass(DrawPass::Kind::Camera, {0, 0, W, H}, true, f.Background);
        m.Quad({f.AX, 10, 20, 20}, f.A);
        // Leaving this quad out moves every later command up by one, yet only the quad's own area
        // may be redrawn.
        if (f.B) m.Quad({120, 50, 20, 20}, f.BColour);
        m.Text(f.Label, {60, 30, 30, 10}, Color::White(), 10);
        // Nine separate dots, from x 0 to x 144, make more changes than the tracker keeps as
        // single rectangles.
        for (int i = 0; i < 9; ++i) m.Quad({static_cast<float>(i * 18), 80, 4, 4}, f.Dots);
        if (f.Badge) m.Quad({70, 60, 10, 10}, Color::White());
        return m.List();
    };
    // The quad spans y 10 to 30 from the bottom, which is 60 to 80 from the top; a pixel more on
    // each side gives 59 and a height of 22.
    const SdlPixelRect a{9, 59, 22, 22};
    const SdlPixelRect b{119, 19, 22, 22};
    // The moved quad covers x 9 to 31 before and 13 to 35 after, joined to 9 to 35, a width of 26.
    // For the dots, the extra pixel left of x 0 is cut off by the screen and the last dot ends at
    // 148 + 1, so their bounds are 149 wide.
    const struct {
        const char* Name;
        Frame Next;
        std::vector<SdlPixelRect> Redrawn;
    } cases[] = {
        {"nothing changes", {}, {}},
        {"a quad moves: where it was and is, as one", {.AX = 14}, {{9, 59, 26, 22}}},
        {"a quad is recoloured", {.A = Color::FromHex(0x00ff00)}, {a}},
        {"a quad in the middle goes", {.B = false}, {b}},
        {"a quad comes at the end", {.Badge = true}, {{69, 19, 12, 12}}},
        {"two far apart change: two rectangles", {.A = Color::White(), .BColour = Color::White()}, {a, b}},
        {"a text changes", {.Label = "57%"}, {{59, 49, 32, 12}}},
        {"the pass's clear changes", {.Background = Color::Black()}, {{0, 0, W, H}}},
        {"more rectangles than kept: their bounds", {.Dots = Color::Black()}, {{0, 5, 149, 6}}},
    };
    for (const auto& c : cases) {
        SdlChangeTracker tracker;
        PlainDrawing drawing(tracker);
        EXPECT_EQ(tracker.Track(list(Frame{}), W, H, drawing), whole(H))
            << c.Name << ": the first draw is whole";
        EXPECT_EQ(tracker.Track(list(c.Next), W, H, drawing), c.Redrawn) << c.Name;
    }
}

TEST(SdlChangeTracker, IsWholeAfterInvalidateAResizeOrARequest) {
    testing::ListMaker m(W, H);
    m.Pass(DrawPass::Kind::Camera, {0, 0, W, H}, true);
    m.Quad({10, 10, 20, 20}, Color::White());
    m.Quad({40, 10, 30, 20}, Color::White());
    SdlChangeTracker tracker;
    PlainDrawing drawing(tracker);
    tracker.Track(m.List(), W, H, drawing);
    tracker.Invalidate();
    EXPECT_EQ(tracker.Track(m.List(), W, H, drawing).size(), 1u) << "invalidated";
    EXPECT_TRUE(tracker.Track(m.List(), W, H, drawing).empty()) << "once only";
    EXPECT_EQ(tracker.Track(m.List(), W, H + 10, drawing), whole(H + 10)) << "resized";
    // Now the quad 30 wide is over the limit and the one 20 wide is not: a single such command is
    // enough, though nothing changed in the list.
    drawing.WholeFrom = 25;
    EXPECT_EQ(tracker.Track(m.List(), W, H + 10, drawing), whole(H + 10))
        << "a command that is exact only drawn whole";
}

// A command's area is clipped to its pass's viewport; one wholly outside touches nothing.
TEST(SdlChangeTracker, ACommandsAreaIsClippedToItsPass) {
    testing::ListMaker m(W, H);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 80, H}, false);
    m.Quad({70, 10, 20, 20}, Color::White());
    m.Quad({100, 10, 20, 20}, Color::White());
    SdlChangeTracker tracker;
    PlainDrawing drawing(tracker);
    tracker.Track(m.List(), W, H, drawing);
    // With its extra pixels the quad covers x 69 to 91; cut at the viewport's edge at 80, a width
    // of 11 is left.
    EXPECT_EQ(tracker.CommandArea(0), (SdlPixelRect{69, 59, 11, 22}));
    EXPECT_TRUE(tracker.CommandArea(1).Empty());
}

// A scene of a backdrop and two items under a label that stays: moved together by a step of at
// least half a pixel, the draw scrolls by that step rounded, and redraws the strip it uncovers and
// the label where it was (moved along) and is; by less, it scrolls by none and redraws nothing.
TEST(SdlChangeTracker, ScrollsWhenTheSceneMovesAsOneUnderAnInterfaceThatStays) {
    struct Scene final {
        Vec2 Camera;
        float Item = 0.0f;  // an item's step of its own
        float ItemWidth = 20.0f;
        bool Corner = false;  // a piece of the interface in the top right corner
    };
    std::vector<std::unique_ptr<testing::ListMaker>> makers;
    const auto list = [&](const Scene& s) -> const DrawList& {
        testing::ListMaker& m = *makers.emplace_back(std::make_unique<testing::ListMaker>(W, H));
        m.Pass(DrawPass::Kind::Camera, {0, 0, W, H}, true);
        // Reaches 20 past each edge, more than any camera step here, so the backdrop's own edges
        // don't come into view.
        m.Quad({s.Camera.X - 20, s.Camera.Y - 20, W + 40, H + 40}, Color::White());
        m.Quad({s.Camera.X + 30 + s.Item, s.Camera.Y + 30, s.ItemWidth, 20}, Color::FromHex(0xff0000));
        m.Quad({s.Camera.X + 100, s.Camera.Y + 40, 20, 20}, Color::FromHex(0x0000ff));
        // This pass ignores the camera, so its label and corner piece stay in place while the
        // scene moves.
        m.Pass(DrawPass::Kind::Canvas, {0, 0, W, H}, false);
        m.Text("12%", {60, 70, 30, 10}, Color::White(), 10);
        if (s.Corner) m.Quad({W - 20, H - 20, 20, 20}, Color::FromHex(0x00ff00));
        return m.List();
    };
    // In any order.
    const auto sorted = [](std::vector<SdlPixelRect> rects) {
        std::sort(rects.begin(), rects.end(), [](const SdlPixelRect& a, const SdlPixelRect& b) {
            return std::tie(a.X, a.Y, a.Width, a.Height) < std::tie(b.X, b.Y, b.Width, b.Height);
        });
        return rects;
    };
    // With a step of 4 the label's old area, x 59 to 91, is carried to 63 to 95 by the scroll;
    // joined with where it belongs, that is 59 to 95, a width of 36. Step counts y down and Snap
    // counts it up: a camera rise of 1.25 scrolls by -1 and leaves 1 - 1.25 = -0.25. In the case
    // with a step before, the camera's 2.75 was drawn at 3 and its 6.75 is drawn at 7, hence a
    // step of 4 and a snap of 0.25.
    const struct {
        const char* Name;
        Scene Next;
        bool Allowed = true;
        bool Scrolled = true;
        SdlChangeTracker::Offset Step;
        Vec2 Snap;
        std::vector<SdlPixelRect> Redrawn;
        std::optional<Scene> Through = {};  // a step tracked before Next
    } cases[] = {
        {"right by whole pixels", {.Camera = {4, 0}}, true, true, {4, 0}, {}, {{0, 0, 4, H}, {59, 9, 36, 12}}},
        {"up and left, fractions", {.Camera = {-2.75f, 1.25f}}, true, true, {-3, -1}, {-0.25f, -0.25f},
         {{157, 0, 3, H}, {0, 89, 157, 1}, {56, 8, 35, 13}}},
        {"an item moving besides: redrawn where it was and is", {.Camera = {4, 0}, .Item = 6}, true, true, {4, 0}, {},
         {{0, 0, 4, H}, {59, 9, 36, 12}, {33, 39, 28, 22}}},
        {"under half a pixel: by none, the fraction kept", {.Camera = {0.4f, 0}}, true, true, {}, {-0.4f, 0}, {}},
        {"an item growing: the rest still moves", {.Camera = {4, 0}, .ItemWidth = 24}, true, true, {4, 0}, {},
         {{0, 0, 4, H}, {59, 9, 36, 12}, {33, 39, 26, 22}}},
        {"not allowed", {.Camera = {4, 0}}, false, false, {}, {}, whole(H)},
        {"an item redrawn in a fractional step, then moving with the scene: moved with it",
         {.Camera = {6.75f, 0}, .Item = 3}, true, true, {4, 0}, {0.25f, 0}, {{0, 0, 4, H}, {59, 9, 36, 12}},
         Scene{.Camera = {2.75f, 0}, .Item = 3}},
        {"the strip crossing a corner of the interface: the two kept apart", {.Camera = {-4, 0}, .Corner = true}, true, true,
         {-4, 0}, {}, {{55, 9, 36, 12}, {135, 0, 25, 21}, {156, 21, 4, 69}}, Scene{.Camera = {}, .Corner = true}},
    };
    for (const auto& c : cases) {
        SdlChangeTracker tracker;
        PlainDrawing drawing(tracker);
        tracker.AllowScroll(c.Allowed);
        tracker.Track(list(Scene{}), W, H, drawing);
        // Next is then compared with this draw and not with the starting scene.
        if (c.Through) tracker.Track(list(*c.Through), W, H, drawing);
        EXPECT_EQ(sorted(tracker.Track(list(c.Next), W, H, drawing)), sorted(c.Redrawn)) << c.Name;
        // Scrolled, Scroll and Snap tell of the latest Track, so they are read after it.
        EXPECT_EQ(tracker.Scrolled(), c.Scrolled) << c.Name;
        EXPECT_EQ(tracker.Scroll(), c.Step) << c.Name;
        EXPECT_NEAR(tracker.Snap().X, c.Snap.X, 1e-4f) << c.Name;
        EXPECT_NEAR(tracker.Snap().Y, c.Snap.Y, 1e-4f) << c.Name;
    }
}

}  // namespace
}  // namespace engine
