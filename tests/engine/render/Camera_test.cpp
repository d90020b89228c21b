/*
 * Checks a camera's conversions between world, viewport and screen coordinates, along with its
 * visible bounds, the choice of the main camera and viewport clamping. One test compares with
 * points worked out by hand; another sends points there and back, which alone would miss an error
 * that cancels out in both directions. Screen points are pixels counted from the lower left,
 * viewport points run from 0 to 1 across the camera's own rectangle, and z carries the distance
 * from the camera.
 */
#include "engine/render/Camera.h"

#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::UiScene;

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.X, b.X, eps);
    EXPECT_NEAR(a.Y, b.Y, eps);
    EXPECT_NEAR(a.Z, b.Z, eps);
}

TEST(Camera, ConversionsFollowTheViewportRectangle) {
    UiScene scene(1280, 720);
    Camera& camera = scene.CameraAt({0, 0, -10}, 100, {0.5f, 0, 0.5f, 1});  // the right half: 640 × 720 pixels

    // The size of 100 is half the visible height, so 200 units fill 720 pixels. The 640-pixel
    // width then shows about 88.9 units on each side of the centre.
    const float halfWidth = 100.0f * 640.0f / 720.0f;
    EXPECT_FLOAT_EQ(camera.Aspect(), 640.0f / 720.0f);
    // The viewport spans x 640 to 1280, which puts its centre at 960. The depth is 0 - (-10) = 10.
    expectNear(camera.WorldToScreenPoint({0, 0, 0}), {960, 360, 10});
    expectNear(camera.WorldToScreenPoint({0, 100, 0}), {960, 720, 10});
    expectNear(camera.WorldToScreenPoint({halfWidth, -100, 0}), {1280, 0, 10});
    expectNear(camera.WorldToViewportPoint({-halfWidth, 0, 0}), {0, 0.5f, 10});
    // A point on the left half of the screen is outside this camera's viewport.
    EXPECT_LT(camera.ScreenToViewportPoint({320, 360, 0}).X, 0.0f);
    expectNear(camera.ViewportToWorldPoint({1, 1, 10}), {halfWidth, 100, 0});
}

struct RoundTripCase {
    Rect Viewport;
    Vec3 Position;
    float Rotation;
    float Size;
};

TEST(Camera, ConversionsRoundTrip) {
    const RoundTripCase cases[] = {
        {{0, 0, 1, 1}, {640, 360, -10}, 0, 360},
        {{0.2f, 0.1f, 0.6f, 0.5f}, {1000, -300, -5}, 0, 250},
        {{0, 0, 0.8f, 1}, {50, 80, -10}, 30, 512},
    };
    const Vec3 points[] = {{0, 0, 0}, {123.5f, -40, 3}, {2048, 1536, 0}};
    for (const auto& c : cases) {
        UiScene scene(1920, 1080);
        Camera& camera = scene.CameraAt(c.Position, c.Size, c.Viewport, c.Rotation);
        for (const Vec3& p : points) {
            SCOPED_TRACE(::testing::Message() << "rotation " << c.Rotation << " point " << p.X << "," << p.Y);
            expectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p)), p, 0.02f);
            expectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(p)), p, 0.02f);
            const Vec3 screen = camera.WorldToScreenPoint(p);
            expectNear(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint(screen)), screen, 0.02f);
            // The matrix handles x and y only, and must agree with the point conversion under
            // rotation as well.
            const Vec2 matrix = camera.WorldToScreenMatrix().Apply(p.XY());
            EXPECT_NEAR(matrix.X, screen.X, 0.02f);
            EXPECT_NEAR(matrix.Y, screen.Y, 0.02f);
        }
    }
}

TEST(Camera, OrthographicSizeIsHalfTheVisibleHeight) {
    UiScene scene(1000, 500);
    Camera& camera = scene.CameraAt({1024, 768, -10}, 768);
    const Rect view = camera.WorldViewBounds();
    // Twice 768 is 1536, and the screen's aspect of 1000 / 500 = 2 makes the width 3072.
    EXPECT_NEAR(view.Height, 1536, 1e-2);
    EXPECT_NEAR(view.Width, 3072, 1e-2);
    EXPECT_NEAR(view.Center().X, 1024, 1e-2);
}

TEST(Camera, MainIsTheActiveEnabledCameraTaggedMainCamera) {
    UiScene scene;
    scene.PixelCamera("scene");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& ui = scene.PixelCamera("ui");
    ui.Owner().SetTag(std::string(Camera::MAIN_CAMERA_TAG));
    EXPECT_EQ(Camera::Main(), &ui);
    ui.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Enabled again first, so that the next null result comes from the inactive owner alone.
    ui.SetEnabled(true);
    ui.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, ViewportRectangleIsClampedToTheScreen) {
    UiScene scene;
    Camera& camera = scene.PixelCamera();
    camera.SetViewportRect({-0.5f, 0.5f, 2.0f, 1.0f});
    // The edges are clamped, not the size: x from -0.5 to 1.5 becomes 0 to 1, and y from 0.5 to
    // 1.5 becomes 0.5 to 1, which leaves a height of 0.5.
    EXPECT_EQ(camera.ViewportRect(), (Rect{0, 0.5f, 1, 0.5f}));
}

}  // namespace
}  // namespace engine
