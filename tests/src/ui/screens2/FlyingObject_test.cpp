/*
 * Checks the curved flight that carries an object to a target: which side it bends to, how far,
 * and what remains after arrival or interruption. The FlyingObjectBend tests call the static
 * geometry functions directly, while the others throw a coin through FlyingObjectsEmitter and step
 * a simulated world to sample its position. The candidate test and the arc test share the line
 * from (-100, -50) to (100, 50), so the points found in the first explain the sides expected in
 * the second. Where a test uses a camera, it exists before the throw.
 */
#include "src/ui/FlyingObject.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/ui/FlyingObjectsEmitter.h"
#include "tests/src/ui/support/ScreensTestWorld.h"

namespace vellmoor::ui {
namespace {

using engine::Vec2;
using engine::Vec3;

// Which side of the straight line from a to b the point p lies on: > 0 left, < 0 right.
float side(Vec2 a, Vec2 b, Vec3 p) { return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X); }

// A camera that sees x in ±177.8 and y in centreY ± 100.
void camera(test::ScreensTestWorld& w, float centreY) {
    engine::GameObject& o = w.World().CreateObject("camera");
    o.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    o.GetTransform().SetPosition({0.0f, centreY, -10.0f});
    // The size is half the visible height; the width follows the 1920 by 1080 screen, 100 * 1920 /
    // 1080 = 177.8 to each side.
    o.AddComponent<engine::Camera>().SetOrthographicSize(100.0f);
}

engine::GameObject& coin(test::ScreensTestWorld& w, Vec2 at) {
    engine::GameObject& o = w.World().CreateObject("coin");
    o.GetTransform().SetPosition({at.X, at.Y, 0.0f});
    return o;
}

class FlyingObjectTest : public ::testing::Test {
protected:
    // The fixture's functions hide the free ones of the same name, so the calls must name the
    // namespace to reach them.
    void camera(float centreY) { vellmoor::ui::camera(mWorld, centreY); }
    engine::GameObject& coin(Vec2 at) { return vellmoor::ui::coin(mWorld, at); }

    test::ScreensTestWorld mWorld{1920, 1080, false};
};

TEST(FlyingObjectBend, TheDirectionOfTravelPicksTheCandidate) {
    struct Case {
        Vec2 End;
        bool Revert;
        bool First;
    };
    // The last row fixes the zero cases: no horizontal travel counts as going right, and no
    // vertical travel counts as not going up, so revert has no effect on (10, 0).
    const Case cases[] = {
        {{10, 10}, false, false},  {{10, 10}, true, true},    // up and right
        {{-10, 10}, false, true},  {{-10, 10}, true, false},  // up and left
        {{10, -10}, false, false}, {{10, -10}, true, false},  // down and right: revert ignored
        {{-10, -10}, false, true}, {{-10, -10}, true, true},  // down and left: revert ignored
        {{0, 10}, false, false},   {{10, 0}, true, false},    // straight up, straight across
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlyingObject::PrefersFirst({0, 0}, c.End, c.Revert), c.First)
            << "to " << c.End.X << "," << c.End.Y << " revert " << c.Revert;
    }
}

TEST(FlyingObjectBend, CandidatesTurnTheHalfLineAboutTheMidpointAndCollapseWithoutOffset) {
    Vec2 p1;
    Vec2 p2;
    // The midpoint is (0, 0) and the half line (100, 50) is 111.8 long. Turning it about 63.4
    // degrees left gives P1 and the same angle right gives P2, both still 111.8 from the midpoint.
    FlyingObject::BendCandidates({-100, -50}, {100, 50}, 1.0f, p1, p2);
    EXPECT_NEAR(p1.X, 0.107f, 0.01f);
    EXPECT_NEAR(p1.Y, 111.8f, 0.05f);
    EXPECT_NEAR(p2.X, 89.5f, 0.05f);
    EXPECT_NEAR(p2.Y, -67.0f, 0.05f);
    FlyingObject::BendCandidates({-100, -50}, {100, 50}, 0.0f, p1, p2);
    EXPECT_FLOAT_EQ(p1.X, 0.0f);
    EXPECT_FLOAT_EQ(p2.Y, 0.0f);
}

TEST(FlyingObjectArc, BendsToTheSeenCandidate) {
    struct Case {
        float CameraY;
        bool HasCamera;
        bool RightOfLine;  // P2 lies right of the line, P1 left
    };
    // With the camera at 0 the view ends at y = 100, so P1 at 111.8 is out of sight and P2 is
    // taken. At 60 it covers -40 to 160, which shows P1 but not P2 at -67. Without a camera the
    // expected bend is to P1.
    const Case cases[] = {{0.0f, true, true}, {60.0f, true, false}, {0.0f, false, false}};
    for (const Case& c : cases) {
        // A new world for each case keeps the previous camera and coin out of it.
        test::ScreensTestWorld w{1920, 1080, false};
        if (c.HasCamera) camera(w, c.CameraY);
        engine::GameObject& o = coin(w, {-100, -50});
        FlyingObjectsEmitter::ThrowGO(o, {100, 50, 0}, 1.0f, 0.5f, engine::Ease::Linear, nullptr);
        // Half of the 0.5 s flight with linear easing, where the coin is well away from both ends
        // of the line.
        w.Seconds(0.25);
        const float s = side({-100, -50}, {100, 50}, o.GetTransform().Position());
        // side() yields the distance from the line times its length of 223.6, so a limit of 1 is
        // only about 0.005 units. The second check is needed because a coin on the line itself
        // would pass this one when left is expected.
        EXPECT_EQ(s < -1.0f, c.RightOfLine)
            << "camera at " << c.CameraY << " present " << c.HasCamera;
        EXPECT_EQ(s > 1.0f, !c.RightOfLine);
    }
}

TEST_F(FlyingObjectTest, WithoutOffsetTheFlightIsStraight) {
    camera(0.0f);
    engine::GameObject& o = coin({-100, -50});
    FlyingObjectsEmitter::ThrowGO(o, {100, 50, 0}, 1.0f, 0.5f, engine::Ease::Linear, 0.0f, false,
                                  false, nullptr);
    for (int i = 0; i < 5; ++i) {
        mWorld.Seconds(0.1);
        EXPECT_NEAR(side({-100, -50}, {100, 50}, o.GetTransform().Position()), 0.0f, 1.0f);
    }
}

TEST_F(FlyingObjectTest, ArrivesScaledAndTurnedThenCallsBackAndLetsGo) {
    camera(0.0f);
    engine::GameObject& o = coin({-100, -50});
    int arrived = 0;
    FlyingObjectsEmitter::ThrowGO(o, {100, 50, 0}, 0.4f, 0.5f, engine::Ease::OutSine, 1.0f, true,
                                  false, [&] { ++arrived; });
    // The 0.5 s flight must still be running after 29 steps and be over after 31, which leaves one
    // frame of slack for rounding.
    mWorld.Step(29);
    EXPECT_EQ(arrived, 0);
    EXPECT_NE(o.GetComponent<FlyingObject>(), nullptr);
    mWorld.Step(2);
    ASSERT_EQ(arrived, 1);
    const Vec3 at = o.GetTransform().Position();
    EXPECT_NEAR(at.X, 100.0f, 0.01f);
    EXPECT_NEAR(at.Y, 50.0f, 0.01f);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().X, 0.4f);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalRotation(), 720.0f);
    // The component is looked for one frame after the callback; its removal is not expected within
    // the arrival frame.
    mWorld.Step();
    EXPECT_EQ(o.GetComponent<FlyingObject>(), nullptr);
    EXPECT_TRUE(o.ActiveSelf()) << "the object stays with its caller";
}

TEST_F(FlyingObjectTest, DeactivatingTheObjectKillsTheFlightWithoutTheCallback) {
    engine::GameObject& o = coin({0, 0});
    int arrived = 0;
    FlyingObjectsEmitter::ThrowGO(o, {100, 50, 0}, 1.0f, 0.5f, engine::Ease::OutSine,
                                  [&] { ++arrived; });
    mWorld.Step(5);
    o.SetActive(false);
    // Switching the object on again must not resume the flight, and the following second is twice
    // the flight's length, so a surviving one would have called back.
    o.SetActive(true);
    mWorld.Seconds(1.0);
    EXPECT_EQ(arrived, 0);
}

}  // namespace
}  // namespace vellmoor::ui
