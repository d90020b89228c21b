/*
 * Plays touch and wheel input into a running level and checks how the game camera pans, zooms and
 * stays within the picture. Input is queued for a frame and takes effect when the world steps, so
 * the helpers step between finger down, move and up. Zoom is the default orthographic size divided
 * by the current one, running from 1 to 2, and it sets how far the view can pan. The later tests
 * cover the zoom label, a resized window, the zoom-out callback, HUD panels and the text formats
 * of the HUD labels.
 */
#include "src/gameplay/HOGameCam.h"

#include "engine/ui/Text.h"
#include "src/gameplay/CamZoomInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/FakeScreens.h"
#include "tests/src/support/GameplayWorld.h"

#include <gtest/gtest.h>

namespace vellmoor::gameplay {
namespace {

// A scene twice as wide as the screen shows at the default size.
class CamTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SceneSpec spec = test::DefaultScene();
        spec.Width = 2048;
        mWorld.WriteShipped("testroom", test::SceneBundle(spec));
        state::GlobalGameData::SetLevel(4);  // no countdown
        ASSERT_TRUE(mWorld.StartLevel());
        // Taken only once the level has started, and valid for this test's world alone.
        mCam = HOGameCam::Instance();
        ASSERT_NE(mCam, nullptr);
    }
    engine::Input& input() { return mWorld.World().GetInput(); }
    engine::Vec3 camPos() { return mWorld.Camera().GetTransform().LocalPosition(); }
    float size() { return mWorld.Camera().OrthographicSize(); }
    // Leaves the finger down, so that a test can look at the camera in mid-pan; release() ends the
    // gesture.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        input().TouchDown(0, from);
        mWorld.Step();
        input().TouchMove(0, to);
        mWorld.Step();
    }
    void release(engine::Vec2 at) {
        input().TouchUp(0, at);
        mWorld.Step(2);
    }
    // Moves two fingers apart about (512, 384), from one distance to the other. Both stay down
    // afterwards, so a test that goes on to pan or zoom out has to lift them first.
    void pinch(float from, float to) {
        input().TouchDown(0, {512.0f - from / 2, 384.0f});
        input().TouchDown(1, {512.0f + from / 2, 384.0f});
        mWorld.Step();
        // One finger moves a single pixel in a frame of its own, so the gesture is under way
        // before the large move. The pixel is part of the total, which stays at to - from.
        input().TouchMove(0, {512.0f - from / 2 - 1, 384.0f});
        mWorld.Step();
        input().TouchMove(0, {512.0f - to / 2, 384.0f});
        input().TouchMove(1, {512.0f + to / 2, 384.0f});
        mWorld.Step();
    }

    test::GameplayWorld mWorld;
    test::FakeScreens mScreens;
    HOGameCam* mCam = nullptr;
};

TEST_F(CamTest, APanStartsBeyondFifteenPixelsAndCoversTheWholeWayOpposite) {
    const auto start = camPos();
    // Ten pixels is under the threshold of fifteen, so nothing moves yet. The finger stays down,
    // and the next move brings the same gesture to twenty.
    drag({500.0f, 400.0f}, {510.0f, 400.0f});
    EXPECT_EQ(camPos(), start);
    EXPECT_FALSE(mCam->IsMoving());
    input().TouchMove(0, {520.0f, 400.0f});
    mWorld.Step();
    EXPECT_FLOAT_EQ(camPos().X, start.X - 18.0f);
    EXPECT_TRUE(mCam->IsMoving());
    release({520.0f, 400.0f});
    // At the default size the view cannot move vertically.
    drag({500.0f, 300.0f}, {500.0f, 400.0f});
    EXPECT_FLOAT_EQ(camPos().Y, start.Y);
    release({500.0f, 400.0f});
}

TEST_F(CamTest, AWheelNotchZoomsByAQuarterAboutThePointerUpToTwiceAndBack) {
    auto& camera = mWorld.Camera();
    const float def = size();
    // Off the centre, so that a zoom about the centre would move the point.
    const engine::Vec2 pointer{300.0f, 500.0f};
    // The world point under the pointer before the zoom; afterwards it must project back to the
    // same pixel, within half a pixel.
    const engine::Vec3 under = camera.ScreenToWorldPoint({pointer.X, pointer.Y, 0.0f});
    auto turn = [&](float notches) {
        input().Scroll(pointer, notches);
        mWorld.Step();
    };
    turn(1.0f);
    EXPECT_NEAR(mCam->CurZoom(), 1.25f, 1e-3f);
    const engine::Vec3 still = camera.WorldToScreenPoint(under);
    EXPECT_NEAR(still.X, pointer.X, 0.5f);
    EXPECT_NEAR(still.Y, pointer.Y, 0.5f);
    // Notches multiply: 1.25 * 1.25 = 1.5625.
    turn(1.0f);
    EXPECT_NEAR(mCam->CurZoom(), 1.5625f, 1e-3f);
    // Three more notches would give about 3.05, so the limit of 2 applies; ten back would go far
    // below 1 and stop at the default size.
    turn(3.0f);
    EXPECT_FLOAT_EQ(size(), def * 0.5f) << "no further than twice";
    turn(-10.0f);
    EXPECT_FLOAT_EQ(size(), def);
    // A step without scrolling shows that the last notch is not applied again.
    mWorld.Step();
    EXPECT_FLOAT_EQ(size(), def) << "a notch counts in one frame only";

    HOGameSceneManager::SetCanInput(false);
    turn(1.0f);
    EXPECT_FLOAT_EQ(size(), def) << "not while the level's input is off";
}

TEST_F(CamTest, APinchZoomsByPointSevenPerPixelDownToHalfTheDefaultSize) {
    const float def = size();
    // The distance grows by 100 pixels, and 0.7 * 100 = 70 comes off the size.
    pinch(100.0f, 200.0f);
    EXPECT_FLOAT_EQ(size(), def - 70.0f);
    EXPECT_TRUE(mCam->NowInZoom());
    EXPECT_NEAR(mCam->CurZoom(), def / size(), 1e-4);
    // 0.7 * 1800 = 1260 is more than the whole size, so without the lower limit the size would
    // turn negative.
    pinch(200.0f, 2000.0f);
    EXPECT_FLOAT_EQ(size(), def * 0.5f);
    EXPECT_FLOAT_EQ(mCam->CurZoom(), 2.0f);
}

// The label on an object of its own, and on the follower's own object, which must keep
// following the camera after it has hidden the label.
TEST_F(CamTest, TheZoomLabelShowsTheZoomAndHidesWhenZoomedOut) {
    auto& world = mWorld.World();
    auto& holder = world.CreateObject("CamZoomInfo");
    auto& childLabel = world.CreateObject("zoomText", &holder).AddComponent<engine::Text>();
    holder.AddComponent<CamZoomInfo>(&childLabel);
    auto& self = world.CreateObject("zoomTextSelf");
    auto& selfLabel = self.AddComponent<engine::Text>();
    self.AddComponent<CamZoomInfo>(&selfLabel);
    // Covers both ways of hiding, an inactive object and a disabled component, since the two
    // labels need not be hidden in the same way.
    const auto shown = [](const engine::Text& label) { return label.IsActiveAndEnabled(); };
    mWorld.Step();
    // The second round is the real check on the follower: had hiding the label stopped it, the
    // label would not come back.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(shown(childLabel)) << round;
        EXPECT_FALSE(shown(selfLabel)) << round;
        pinch(200.0f, 2000.0f);
        for (const auto* label : {&childLabel, &selfLabel}) {
            EXPECT_TRUE(shown(*label)) << round;
            EXPECT_EQ(label->GetText(), "200%");
        }
        input().TouchUp(0, {0.0f, 0.0f});
        input().TouchUp(1, {0.0f, 0.0f});
        mWorld.Step(2);
        // A null callback is allowed. The 0.6 seconds that follow give the zoom time to finish.
        mCam->ZoomOut(nullptr);
        mWorld.Seconds(0.6);
    }
}

// A window made wider during a level: the view shows more of the picture's width, so the
// horizontal range shrinks; the view keeps its zoom and stays inside the new range.
TEST_F(CamTest, AResizedScreenMovesTheBoundsAndKeepsTheZoom) {
    pinch(100.0f, 300.0f);
    input().TouchUp(0, {0.0f, 0.0f});
    input().TouchUp(1, {0.0f, 0.0f});
    mWorld.Step(2);
    const float zoom = mCam->CurZoom();
    // Dragging 800 pixels to the left pushes the view right until it meets its limit.
    drag({900.0f, 400.0f}, {100.0f, 400.0f});
    release({100.0f, 400.0f});
    const float oldMax = mCam->camMaxX();
    // Starting exactly at the old limit matters: only then must the smaller range move the camera.
    ASSERT_FLOAT_EQ(camPos().X, oldMax);

    // From here the screen is 1600 by 720, wider in proportion, so the same orthographic size
    // shows more of the width.
    mWorld.World().Static<engine::Screen>().Set(1600, 720);
    mWorld.Step(2);
    EXPECT_LT(mCam->camMaxX(), oldMax);
    EXPECT_FLOAT_EQ(camPos().X, mCam->camMaxX());
    EXPECT_NEAR(mCam->CurZoom(), zoom, 1e-4);
    const auto before = camPos();
    mWorld.Step(2);
    EXPECT_EQ(camPos(), before) << "placed once";
}

TEST_F(CamTest, ZoomOutReturnsToTheDefaultSizeAndCallsBackOnce) {
    const float def = size();
    pinch(100.0f, 300.0f);
    input().TouchUp(0, {0.0f, 0.0f});
    input().TouchUp(1, {0.0f, 0.0f});
    mWorld.Step(2);
    int calls = 0;
    // This zoom-out runs over several frames, and the callback must fire once, not in each of
    // them.
    mCam->ZoomOut([&calls] { ++calls; });
    mWorld.Seconds(0.6);
    EXPECT_FLOAT_EQ(size(), def);
    EXPECT_EQ(calls, 1);
    int events = 0;
    HOGameCam::OnCamPosChangedEvent().Add(this, "count", [&events] { ++events; });
    // Already at the default size: the callback runs inside the call itself, without a step, and
    // no position event is sent.
    mCam->ZoomOut([&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(events, 0);
    // The handler refers to a local variable, so it must be removed before the test returns.
    HOGameCam::OnCamPosChangedEvent().RemoveAll(this);
}

TEST_F(CamTest, NothingMovesWhileInputIsOffAndTheLeftPositionIsTheSmallestX) {
    HOGameSceneManager::SetCanInput(false);
    const float def = size();
    pinch(100.0f, 300.0f);
    EXPECT_FLOAT_EQ(size(), def);
    HOGameSceneManager::SetCanInput(true);
    mCam->SetLeftPos();
    EXPECT_FLOAT_EQ(camPos().X, mCam->camMinX());
    // 1024 is the middle of the 2048-wide picture, so the range really does reach to the left of
    // it.
    EXPECT_LT(mCam->camMinX(), 1024.0f);
}

// A 4:3 picture on a 16:9 screen: the default view shows the picture's full height (the screen
// beside it shows the camera's backdrop; with panels, the picture sits between them) and cannot
// move; zoomed in, panning never shows anything
// beyond the picture while the view is narrower than it, and keeps it centred while it is wider.
// Without HUD panels it reaches every edge; with a bottom panel taller than the top one the scene
// sits higher, and the view still stops at the picture's lower edge.
TEST(CamFraming, APictureNarrowerThanTheScreenShowsWholeAndPansInsideIt) {
    for (const bool panels : {false, true}) {
        SCOPED_TRACE(panels ? "between panels" : "no panels");
        test::GameplayWorld world;
        test::FakeScreens screens;
        engine::Screen::Current().Set(1920, 1080);
        world.WriteShipped("testroom", test::SceneBundle(test::DefaultScene()));
        // Both stay null in the pass without panels, and ComposeLevel is then given no panels.
        engine::RectTransform* top = nullptr;
        engine::RectTransform* bottom = nullptr;
        if (panels) {
            auto& hud = world.World().CreateObject("hud");
            hud.AddComponent<engine::RectTransform>();
            top = &world.World().CreateObject("topPanel", &hud).AddComponent<engine::RectTransform>();
            top->SetSizeDelta({1920.0f, 40.0f});
            bottom = &world.World().CreateObject("bottomPanel", &hud).AddComponent<engine::RectTransform>();
            bottom->SetSizeDelta({1920.0f, 100.0f});
        }
        world.Adopt(test::ComposeLevel(world.World(), top, bottom));
        state::GlobalGameData::SetLevel(4);
        ASSERT_TRUE(world.StartLevel());
        const float pictureY = world.Scene().GetTransform().Position().Y;
        // 40 units are taken at the top and 100 at the bottom, so the middle of the free band lies
        // (100 - 40) / 2 = 30 higher.
        EXPECT_FLOAT_EQ(pictureY, panels ? 30.0f : 0.0f);
        auto& cam = world.Camera();
        auto& input = world.World().GetInput();
        // Unlike the fixture's drag, this one also lifts the finger, so each call is a complete
        // gesture.
        const auto drag = [&](engine::Vec2 from, engine::Vec2 to) {
            input.TouchDown(0, from);
            world.Step();
            input.TouchMove(0, to);
            world.Step();
            input.TouchUp(0, to);
            world.Step(2);
        };
        // Horizontally there are two cases, as the view can be wider than the 1024-wide picture.
        // At the default size it is 768 high and 768 * 16 / 9, about 1365, wide, so it must be
        // centred on 512. Vertically it must always fit, because the default view is exactly as
        // high as the picture.
        const auto expectInside = [&](const char* when) {
            const auto view = cam.WorldViewBounds();
            if (view.Width <= 1024.0f) {
                EXPECT_GE(view.X, -0.01f) << when;
                EXPECT_LE(view.X + view.Width, 1024.01f) << when;
            } else {
                EXPECT_NEAR(view.X + view.Width * 0.5f, 512.0f, 0.01f) << when << ": wider than the picture, centred";
            }
            EXPECT_GE(view.Y, pictureY - 0.01f) << when;
            EXPECT_LE(view.Y + view.Height, pictureY + 768.01f) << when;
        };
        EXPECT_FLOAT_EQ(cam.OrthographicSize(), 384.0f);
        const auto start = cam.WorldViewBounds();
        drag({960.0f, 100.0f}, {60.0f, 1000.0f});
        EXPECT_FLOAT_EQ(cam.WorldViewBounds().Y, start.Y) << "no vertical pan at the default size";
        EXPECT_NEAR(cam.WorldViewBounds().X + cam.WorldViewBounds().Width * 0.5f, 512.0f, 0.01f);
        // The two spreads reach both cases. 120 pixels take at most 0.7 * 120 = 84 off the size of
        // 384, which leaves a view at least 1066 wide, still wider than the picture. 2000 pixels
        // run into the limit of 192, a view about 683 wide that can pan sideways.
        for (const float zoomSpread : {120.0f, 2000.0f}) {
            input.TouchDown(0, {900.0f, 540.0f});
            input.TouchDown(1, {1000.0f, 540.0f});
            world.Step();
            input.TouchMove(0, {900.0f - zoomSpread, 540.0f});
            world.Step();
            input.TouchUp(0, {0.0f, 0.0f});
            input.TouchUp(1, {0.0f, 0.0f});
            world.Step(2);
            // The view moves opposite to the finger.
            drag({960.0f, 100.0f}, {60.0f, 1000.0f});
            expectInside("finger up and left");
            // The finger went up, so the view went down and must rest on the picture's lower edge,
            // which is at 30 when there are panels.
            EXPECT_NEAR(cam.WorldViewBounds().Y, pictureY, 0.01f) << zoomSpread;
            drag({60.0f, 1000.0f}, {1900.0f, 20.0f});
            expectInside("finger down and right");
            // The exact upper stop is checked only without panels; with them, expectInside still
            // forbids going past the edge.
            if (!panels) {
                EXPECT_NEAR(cam.WorldViewBounds().Y + cam.WorldViewBounds().Height, 768.0f, 0.01f) << zoomSpread;
            }
        }
        // State after the second spread: full zoom, and the last drag to the right has left the
        // view at the picture's left edge.
        EXPECT_FLOAT_EQ(HOGameCam::Instance()->CurZoom(), 2.0f);
        EXPECT_NEAR(cam.WorldViewBounds().X, 0.0f, 0.01f);
    }
}

}  // namespace
}  // namespace vellmoor::gameplay

#include "src/gameplay/CamZoomInfo.h"
#include "src/gameplay/TimerText.h"

namespace vellmoor::gameplay {
namespace {

TEST(HudLabels, TimerAndZoomTexts) {
    // Minutes wrap at the hour and hours are not shown: 3675 seconds is 61 minutes 15 seconds,
    // shown as 1:15. Negative time reads as zero.
    const std::pair<int, const char*> timers[] = {{0, "0:00"}, {5, "0:05"}, {75, "1:15"}, {3675, "1:15"}, {-3, "0:00"}};
    for (const auto& [secs, text] : timers) EXPECT_EQ(TimerText::Format(secs), text) << secs;
    // The default zoom gives an empty text, not "100%".
    EXPECT_EQ(CamZoomInfo::Format(1.0f), "");
    EXPECT_EQ(CamZoomInfo::Format(1.5f), "150%");
    EXPECT_EQ(CamZoomInfo::Format(2.0f), "200%");
}

}  // namespace
}  // namespace vellmoor::gameplay
