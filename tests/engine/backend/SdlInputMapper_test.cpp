/*
 * Checks how SDL's mouse, wheel, key and finger events become touches, wheel turns and back
 * presses. The tests pass hand-built events to Handle and then collect what has gathered with
 * TakeFrame, TakeWheel or DeliverFrame, which hand it out once. Mouse positions go in as window
 * points with y down and come out as pixels with y up.
 */
#include "engine/backend/sdl/SdlInputMapper.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Phase = TouchPhase;
using Touch = SdlInputMapper::TouchEvent;

// The last argument names the device: SDL marks mouse events it makes from touches with
// SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, and not in points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputMapperTest : public ::testing::Test {
protected:
    // 640 by 360 points hold 1280 by 720 pixels, so a point is two pixels each way.
    void SetUp() override { mapper.SetSizes(640, 360, 1280, 720); }  // a high-density window
    SdlInputMapper mapper;
};

TEST_F(SdlInputMapperTest, LeftMouseIsTouchZeroInPixelsFromTheLowerLeft) {
    mapper.Handle(mouseMotion(10, 10), 0);  // no button: nothing
    mapper.Handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), 0);
    mapper.Handle(mouseMotion(110, 60), 0);
    mapper.Handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 70), 0);
    mapper.Handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), 0);  // made up from touch
    // The press at (100, 50) doubles to (200, 100), and 720 - 100 = 620 from the bottom. The
    // motion before it and the press made from a touch leave no entry.
    EXPECT_EQ(mapper.TakeFrame(0), (std::vector<Touch>{{0, Phase::Began, {200, 620}},
                                                      {0, Phase::Moved, {220, 600}},
                                                      {0, Phase::Ended, {240, 580}}}));
    EXPECT_TRUE(mapper.TakeFrame(0).empty());
}

TEST_F(SdlInputMapperTest, WheelNotchesGatherForTheFrameAtTheMouseAndMakeNoTouch) {
    // Makes no touch without a button, but sets the position that the wheel reports.
    mapper.Handle(mouseMotion(320, 180), 0);  // the screen's centre: (640, 360) in pixels
    mapper.Handle(wheel(1), 0);
    mapper.Handle(wheel(2), 0);
    EXPECT_TRUE(mapper.TakeFrame(0).empty());
    const auto turned = mapper.TakeWheel();
    EXPECT_FLOAT_EQ(turned.Notches, 3.0f);
    EXPECT_EQ(turned.Position, (Vec2{640, 360}));
    EXPECT_FLOAT_EQ(mapper.TakeWheel().Notches, 0.0f) << "taken once";
    mapper.Handle(wheel(-1), 0);
    EXPECT_FLOAT_EQ(mapper.TakeWheel().Notches, -1.0f);
}

TEST_F(SdlInputMapperTest, EscapeIsOneBackPressAndAHeldKeyRepeatsNothing) {
    engine::World world;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    mapper.Handle(key, 0);
    key.key.repeat = 1;
    mapper.Handle(key, 0);
    // Delivery must come before ProcessFrame, which makes the press visible in BackPressed for
    // that frame.
    mapper.DeliverFrame(world.GetInput(), 0);
    world.GetInput().ProcessFrame();
    EXPECT_TRUE(world.GetInput().BackPressed());
    mapper.DeliverFrame(world.GetInput(), 0);
    world.GetInput().ProcessFrame();
    EXPECT_FALSE(world.GetInput().BackPressed()) << "delivered once";
}

TEST_F(SdlInputMapperTest, RightDragUpSpreadsTheFingers) {
    // The right button yields two touches at once, a pinch made with one hand on the mouse.
    mapper.Handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 320, 180), 0);
    ASSERT_EQ(mapper.TakeFrame(0).size(), 2u);
    mapper.Handle(mouseMotion(320, 130), 0);  // 100 pixels up
    auto moved = mapper.TakeFrame(0.02);
    ASSERT_EQ(moved.size(), 2u);
    // Index 0 is the left finger and 1 the right, so the difference is the gap between them.
    EXPECT_GT(moved[1].Position.X - moved[0].Position.X, SdlInputMapper::PINCH_START_DISTANCE);
    mapper.Handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 320, 130), 0);
    auto ended = mapper.TakeFrame(0.04);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].Phase, Phase::Ended);
}

TEST_F(SdlInputMapperTest, FingersMapOneToOneWithTheLowestFreeIds) {
    mapper.Handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), 0);
    mapper.Handle(finger(SDL_FINGERDOWN, 91, 0.25f, 0.0f), 0);
    mapper.Handle(finger(SDL_FINGERUP, 77, 0.5f, 0.5f), 0);
    mapper.Handle(finger(SDL_FINGERDOWN, 12, 1.0f, 1.0f), 0);  // takes the freed id 0
    mapper.Handle(finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f), 0);  // unknown finger: ignored
    // All four arrive in one frame in the order of the events, so touch 0 ends before it begins
    // again for another finger. The second finger's y of 0.0 is the top edge, 720 from the bottom.
    EXPECT_EQ(mapper.TakeFrame(0), (std::vector<Touch>{{0, Phase::Began, {640, 360}},
                                                      {1, Phase::Began, {320, 720}},
                                                      {0, Phase::Ended, {640, 360}},
                                                      {0, Phase::Began, {1280, 0}}}));
}

}  // namespace
}  // namespace engine
