/*
 * Checks how anchors, pivot, offsets and size turn into screen rectangles, and how a canvas scale
 * and a change of screen size carry through to them. Elements are built bare with child, given
 * their layout by the test, and compared in pixels with expectRect. The later tests go the other
 * way, from the transform back to the anchored position and from a screen point into a turned
 * element's own space. Screen y grows upwards, so a rectangle's X and Y are its lower-left corner.
 */
#include "engine/ui/RectTransform.h"

#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::UiScene;

// A failure here is reported at these lines, not at the caller's, so a looped test needs
// SCOPED_TRACE to tell its cases apart.
void expectRect(Rect actual, Rect expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.X, expected.X, eps);
    EXPECT_NEAR(actual.Y, expected.Y, eps);
    EXPECT_NEAR(actual.Width, expected.Width, eps);
    EXPECT_NEAR(actual.Height, expected.Height, eps);
}

// Leaves anchors, pivot and size at their defaults, unlike UiScene's Element, which is handed a
// rectangle.
RectTransform& child(UiScene& scene, GameObject& parent, const char* name) {
    return scene.world.CreateObject(name, &parent).AddComponent<RectTransform>();
}

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    UiScene scene(1920, 1080);
    GameObject& canvas = scene.OverlayCanvas().Owner();

    RectTransform& panel = child(scene, canvas, "panel");
    panel.Stretch({10, 20}, {-30, -40});
    expectRect(panel.ScreenRect(), {10, 20, 1880, 1020});
    EXPECT_EQ(panel.OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(panel.OffsetMax(), (Vec2{-30, -40}));
    // With stretched anchors the size delta is the difference from the parent's size: -30 - 10 =
    // -40 and -40 - 20 = -60, so 1920x1080 becomes 1880x1020.
    EXPECT_EQ(panel.SizeDelta(), (Vec2{-40, -60}));

    RectTransform& corner = child(scene, canvas, "corner");  // pinned to the upper-right corner
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 50});
    corner.SetAnchoredPosition({-5, -5});
    // The pivot is the element's own upper-right corner, placed at (1915, 1075); taking off 100x50
    // gives (1815, 1025).
    expectRect(corner.ScreenRect(), {1815, 1025, 100, 50});

    RectTransform& centred = child(scene, canvas, "centred");  // default anchors: the centre
    centred.SetPivot({0, 0});
    centred.SetSizeDelta({100, 100});
    expectRect(centred.ScreenRect(), {960, 540, 100, 100});

    RectTransform& inner = child(scene, panel.Owner(), "inner");  // lower-left of the panel
    inner.SetAnchors({0, 0}, {0.5f, 0});
    inner.SetPivot({0, 0});
    inner.SetSizeDelta({0, 30});
    // The anchors span half of the panel's 1880, giving 940 with no extra width; vertically they
    // coincide, so the height is the size delta alone.
    expectRect(inner.ScreenRect(), {10, 20, 940, 30});

    // Moving the lower-left offset keeps the upper-right corner where it was.
    corner.SetOffsetMin({-300, -100});
    // The lower-left corner goes to (1920 - 300, 1080 - 100), while the upper-right stays at
    // (1915, 1075), so the size becomes 295x95.
    expectRect(corner.ScreenRect(), {1620, 980, 295, 95});
    EXPECT_EQ(corner.OffsetMax(), (Vec2{-5, -5}));
}

TEST(RectTransform, ScalerFollowsTheScreenAspect) {
    struct Case {
        int Width, Height;
        // 0 takes the width ratio to the 1920x1080 reference, 1 the height ratio, and 0.5 the
        // square root of their product: sqrt(0.5333 * 0.7111) = 0.6158.
        float Match;
        float Scale;
        Vec2 CanvasSize;
    };
    const Case cases[] = {
        {1280, 720, 0.0f, 2.0f / 3.0f, {1920, 1080}},        // 16:9 at the reference aspect
        {1024, 768, 0.0f, 1024.0f / 1920.0f, {1920, 1440}},  // 4:3 following the width
        {1024, 768, 1.0f, 768.0f / 1080.0f, {1440, 1080}},   // 4:3 following the height
        {1024, 768, 0.5f, 0.6158403f, {1662.771f, 1247.078f}},  // the geometric mean
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Width << "x" << c.Height << " match " << c.Match);
        UiScene scene(c.Width, c.Height);
        Canvas& canvas = scene.OverlayCanvas("canvas", {1920, 1080}, c.Match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.Scale, 1e-4);
        // The canvas size is the screen divided by the scale: 768 / 0.5333 = 1440 units high when
        // 1024x768 follows the width.
        EXPECT_NEAR(canvas.Size().X, c.CanvasSize.X, 0.05);
        EXPECT_NEAR(canvas.Size().Y, c.CanvasSize.Y, 0.05);
        // A full-screen stretch covers the screen exactly; a pinned corner element scales.
        RectTransform& full = child(scene, canvas.Owner(), "full");
        full.Stretch();
        expectRect(full.ScreenRect(), {0, 0, float(c.Width), float(c.Height)}, 0.05f);
        RectTransform& badge = child(scene, canvas.Owner(), "badge");
        badge.SetAnchors({0, 1}, {0, 1});
        badge.SetPivot({0, 1});
        badge.SetSizeDelta({200, 100});
        expectRect(badge.ScreenRect(), {0, c.Height - 100 * c.Scale, 200 * c.Scale, 100 * c.Scale}, 0.05f);
    }
}

TEST(RectTransform, ElementsKeepTheirAnchorsWhenTheScreenChanges) {
    UiScene scene(1920, 1080);
    Canvas& canvas = scene.OverlayCanvas("canvas", {1920, 1080}, 1.0f);
    RectTransform& corner = child(scene, canvas.Owner(), "corner");
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetPivot({1, 0});
    corner.SetSizeDelta({100, 100});
    corner.SetAnchoredPosition({-10, 10});
    expectRect(corner.ScreenRect(), {1810, 10, 100, 100});
    scene.world.Static<Screen>().Set(1440, 1080);
    // Matching the height keeps the scale at 1, so only the right edge moves: 1440 - 10 - 100 =
    // 1330. The new screen size shows without a step.
    expectRect(corner.ScreenRect(), {1330, 10, 100, 100});
    EXPECT_EQ(corner.AnchoredPosition(), (Vec2{-10, 10}));
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
    UiScene scene(1920, 1080);
    GameObject& canvas = scene.OverlayCanvas().Owner();
    RectTransform& rt = child(scene, canvas, "moved");
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition({100, 50});
    // The parent's pivot is its centre: the lower-left anchor sits at (-960, -540) locally.
    EXPECT_EQ(rt.GetTransform().LocalPosition().XY(), (Vec2{-860, -490}));
    rt.GetTransform().SetLocalPosition({-900, -500, 3});
    // Measured from the anchor at (-960, -540), the new position is (-900 + 960, -500 + 540) =
    // (60, 40); the depth of 3 plays no part.
    EXPECT_EQ(rt.AnchoredPosition(), (Vec2{60, 40}));
    EXPECT_EQ(rt.GetTransform().LocalPosition().Z, 3.0f);
    // The canvas places UI world positions at screen pixels.
    scene.world.Step(0.016f);
    EXPECT_NEAR(rt.GetTransform().Position().X, 60.0f, 1e-3);
    EXPECT_NEAR(rt.GetTransform().Position().Y, 40.0f, 1e-3);
}

TEST(RectTransform, TurnedAndScaledElementsHitTestInTheirOwnSpace) {
    UiScene scene(1000, 1000);
    GameObject& canvas = scene.OverlayCanvas().Owner();
    RectTransform& rt = child(scene, canvas, "diamond");
    rt.SetSizeDelta({100, 100});
    rt.GetTransform().SetLocalRotation(45.0f);
    rt.GetTransform().SetLocalScale({2, 1, 1});
    EXPECT_TRUE(rt.ContainsScreenPoint({500, 500}));
    EXPECT_TRUE(rt.ContainsScreenPoint({500 + 60, 500 + 60}));   // along the stretched axis
    // Both diagonal points are about 85 px from the centre. The half extents are 100 along the
    // stretched axis and 50 across it, so only the first is inside.
    EXPECT_FALSE(rt.ContainsScreenPoint({500 + 60, 500 - 60}));  // across it, beyond 50
    // This point is about 53 px across the short axis, just outside, though an upright bounding
    // box of the turned shape would include it.
    EXPECT_FALSE(rt.ContainsScreenPoint({500 + 75, 500}));        // a corner of the old square
}

}  // namespace
}  // namespace engine
