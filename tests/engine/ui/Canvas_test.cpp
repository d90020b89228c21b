/*
 * Checks a canvas shown through a world camera: its pixel rectangle and scale come from the
 * camera's viewport, its elements move into the camera's world on a step, and losing the camera
 * brings back the full screen.
 */
#include "engine/ui/Canvas.h"

#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::UiScene;

TEST(Canvas, CameraModeCoversTheCameraAndLivesInItsWorld) {
    UiScene scene(1280, 720);
    Camera& ui = scene.CameraAt({5000, 5000, -10}, 5.0f, {0.5f, 0.0f, 0.5f, 1.0f});
    Canvas& canvas = scene.OverlayCanvas("canvas", {640, 720});
    canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&ui);
    // The viewport is the right half of 1280x720, so the canvas gets 640x720 starting at x = 640.
    // That equals its reference size, hence scale 1, and the badge lands at 640 + 100 = 740.
    EXPECT_EQ(canvas.TargetPixelRect(), (Rect{640, 0, 640, 720}));
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    RectTransform& badge = scene.Element(canvas.Owner(), "badge", {100, 200, 40, 40});
    EXPECT_EQ(badge.ScreenRect(), (Rect{740, 200, 40, 40}));

    scene.world.Step(0.016f);  // the canvas places its tree in the camera's world
    const Vec3 expected = ui.ScreenToWorldPoint({740, 200, 0});
    const Vec3 world = badge.GetTransform().Position();
    EXPECT_NEAR(world.X, expected.X, 1e-3);
    EXPECT_NEAR(world.Y, expected.Y, 1e-3);
    const Vec3 back = ui.WorldToScreenPoint(world);
    EXPECT_NEAR(back.X, 740, 1e-2);
    EXPECT_NEAR(back.Y, 200, 1e-2);

    // Without a live camera the canvas falls back to the whole screen.
    scene.world.DestroyImmediate(ui.Owner());
    EXPECT_EQ(canvas.WorldCamera(), nullptr);
    EXPECT_EQ(canvas.TargetPixelRect(), (Rect{0, 0, 1280, 720}));
}

}  // namespace
}  // namespace engine
