// Turns SDL's mouse, wheel and touch events into touches in screen pixels (origin lower-left),
// the way a phone would report them:
//  - the left mouse button is touch 0 while it is held;
//  - a right-drag is a two-finger pinch around the point where it began (dragging up spreads
//    the fingers, dragging down closes them);
//  - wheel turns are no touch: their notches are gathered for the frame, at the mouse
//    (TakeWheel), for the input's Scroll;
//  - SDL's real touch events map one to one, each finger taking the lowest free id; the mouse
//    events SDL makes up from touches are ignored;
//  - Escape (and a device's back key) is the phone's back button, once per press.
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
    /// The wheel's notches since the last frame and where the mouse stood.
    struct Wheel final {
        Vec2 Position;
        float Notches = 0.0f;
    };

    /// The window's size in SDL's event coordinates and its drawable size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    /// Reads one event at time now (seconds); events that are not input are ignored.
    void Handle(const SDL_Event& event, double now);
    /// Forgets every held button, pinch and finger (their touches were cancelled).
    void Reset();
    /// The touches of the coming frame, in order; the list is emptied.
    std::vector<TouchEvent> TakeFrame(double now);
    /// The wheel's turn for the coming frame (no notches when it did not turn); it is reset.
    Wheel TakeWheel();
    /// Hands the coming frame's touches, wheel turn and back press to the World's input.
    void DeliverFrame(Input& input, double now);

private:
    static void deliver(Input& input, const std::vector<TouchEvent>& touches);

    struct Pinch final {
        bool Active = false;
        bool Began = false;  // its Began went out in an earlier frame
        Vec2 Centre;
        float Distance = PINCH_START_DISTANCE;
        float Target = PINCH_START_DISTANCE;
        Vec2 DragStart;
    };

    Vec2 fromWindow(float x, float y) const;
    Vec2 fromNormalised(float x, float y) const;
    void pinchFingers(TouchPhase phase, float distance);
    void startPinch(Vec2 centre);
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
    Wheel mWheel;
    bool mBackPressed = false;
};

}  // namespace engine
