// Turns SDL's mouse, wheel and touch events into touches in screen pixels (origin lower-left),
// the way a phone would report them:
//  - the left mouse button is touch 0 while it is held;
//  - a right-drag is a two-finger pinch around the point where it began (dragging up spreads
//    the fingers, dragging down closes them);
//  - wheel turns are a two-finger pinch around the mouse that ends when the wheel has rested
//    for WHEEL_REST_SECONDS; its fingers begin in one frame and move from the next, so a
//    gesture never sees a pinch begin and move at once;
//  - SDL's real touch events map one to one, each finger taking the lowest free id; the mouse
//    events SDL makes up from touches are ignored.
// A pinch made from the mouse is not started while another touch is down.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace engine {

class Input;

class SdlInputMapper final {
public:
    /// A finger's report: Began, Moved or Ended.
    struct TouchEvent final {
        int FingerId = 0;
        TouchPhase Phase = TouchPhase::Began;
        Vec2 Position;
        bool operator==(const TouchEvent&) const = default;
    };

    static constexpr float PINCH_START_DISTANCE = 200.0f;
    static constexpr float PINCH_MIN_DISTANCE = 10.0f;
    static constexpr float WHEEL_STEP = 1.15f;  // distance factor per wheel notch
    static constexpr double WHEEL_REST_SECONDS = 0.15;

    /// The window's size in SDL's event coordinates and its drawable size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    /// Reads one event at time now (seconds); events that are not input are ignored.
    void Handle(const SDL_Event& event, double now);
    /// Forgets every held button, pinch and finger (their touches were cancelled).
    void Reset();
    /// The touches of the coming frame, in order; the list is emptied.
    std::vector<TouchEvent> TakeFrame(double now);
    /// Hands a frame's touches to the World's input.
    static void Deliver(Input& input, const std::vector<TouchEvent>& touches);

private:
    struct Pinch final {
        bool Active = false;
        bool Began = false;  // its Began went out in an earlier frame
        Vec2 Centre;
        float Distance = PINCH_START_DISTANCE;
        float Target = PINCH_START_DISTANCE;
        double LastWheel = 0.0;
        Vec2 DragStart;
        bool FromWheel = false;
    };

    Vec2 fromWindow(float x, float y) const;
    Vec2 fromNormalised(float x, float y) const;
    void pinchFingers(TouchPhase phase, float distance);
    void startPinch(Vec2 centre, bool fromWheel, double now);
    int freeId() const;
    bool anyTouchDown() const;

    int mWindowWidth = 1;
    int mWindowHeight = 1;
    int mPixelWidth = 1;
    int mPixelHeight = 1;
    bool mMouseDown = false;
    Vec2 mMouse;
    Pinch mPinch;
    std::map<std::int64_t, int> mFingers;  // SDL finger → touch id
    std::vector<TouchEvent> mPending;
};

}  // namespace engine
