/*
 * Gathers SDL events between frames and hands them over once per frame. Handle turns each event
 * into queued touches, a wheel sum or a back flag; DeliverFrame then empties all three into the
 * Input. Mouse, made-up pinch and real fingers share one set of touch ids, so each start first
 * checks what the others hold. Pinch movement is not queued by Handle but worked out in TakeFrame.
 */
#include "engine/backend/sdl/SdlInputMapper.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {

void SdlInputMapper::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // At least 1, so that fromWindow never divides by zero when a size is given as 0.
    mWindowWidth = std::max(1, windowWidth);
    mWindowHeight = std::max(1, windowHeight);
    mPixelWidth = std::max(1, pixelWidth);
    mPixelHeight = std::max(1, pixelHeight);
}

Vec2 SdlInputMapper::fromWindow(float x, float y) const {
    const float sx = static_cast<float>(mPixelWidth) / static_cast<float>(mWindowWidth);
    const float sy = static_cast<float>(mPixelHeight) / static_cast<float>(mWindowHeight);
    // Scales to pixels and turns y upwards: with an 800 × 600 window of 1600 × 1200 pixels, (100,
    // 50) becomes (200, 1100).
    return {x * sx, static_cast<float>(mPixelHeight) - y * sy};
}

Vec2 SdlInputMapper::fromNormalised(float x, float y) const {
    return {x * static_cast<float>(mPixelWidth), (1.0f - y) * static_cast<float>(mPixelHeight)};
}

bool SdlInputMapper::anyTouchDown() const { return mMouseDown || mPinch.Active || !mFingers.empty(); }

int SdlInputMapper::freeId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(mFingers.begin(), mFingers.end(), [id](const auto& f) { return f.second == id; });
        // The mouse holds id 0 and a pinch ids 0 and 1 without being in mFingers, so a finger
        // landing during a pinch gets 2.
        if (!used && !(mMouseDown && id == 0) && !(mPinch.Active && id <= 1)) return id;
    }
}

void SdlInputMapper::pinchFingers(TouchPhase phase, float distance) {
    // The fingers lie level on either side of the centre: centre (400, 300) and distance 200 give
    // (300, 300) and (500, 300).
    mPending.push_back({0, phase, mPinch.Centre - Vec2(distance * 0.5f, 0.0f)});
    mPending.push_back({1, phase, mPinch.Centre + Vec2(distance * 0.5f, 0.0f)});
}

void SdlInputMapper::startPinch(Vec2 centre) {
    mPinch = {};
    mPinch.Active = true;
    mPinch.Centre = centre;
    mPinch.DragStart = centre;
    pinchFingers(TouchPhase::Began, mPinch.Distance);
}

void SdlInputMapper::Handle(const SDL_Event& event, double /*now*/) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            mMouse = fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.button.button == SDL_BUTTON_LEFT && !anyTouchDown()) {
                mMouseDown = true;
                mPending.push_back({0, TouchPhase::Began, mMouse});
            } else if (event.button.button == SDL_BUTTON_RIGHT && !anyTouchDown()) {
                startPinch(mMouse);
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // Kept up to date with no button held too, since the wheel reports its turns at this
            // place.
            mMouse = fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (mMouseDown) mPending.push_back({0, TouchPhase::Moved, mMouse});
            if (mPinch.Active) {
                // Two pixels of spread for each pixel dragged: 50 up gives 300, while 120 down
                // would give -40 and is held at 10.
                mPinch.Target = std::max(PINCH_MIN_DISTANCE, PINCH_START_DISTANCE + (mMouse.Y - mPinch.DragStart.Y) * 2.0f);
            }
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            mMouse = fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.button.button == SDL_BUTTON_LEFT && mMouseDown) {
                mMouseDown = false;
                mPending.push_back({0, TouchPhase::Ended, mMouse});
            } else if (event.button.button == SDL_BUTTON_RIGHT && mPinch.Active) {
                // Ends at Target, not Distance, as the last drag may not have gone out as a move
                // yet.
                pinchFingers(TouchPhase::Ended, mPinch.Target);
                mPinch = {};
            }
            return;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                mBackPressed = true;
            }
            return;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return;
            mWheel.Position = mMouse;
            mWheel.Notches += static_cast<float>(event.wheel.y);
            return;
        case SDL_FINGERDOWN: {
            const int id = freeId();
            mFingers[event.tfinger.fingerId] = id;
            mPending.push_back({id, TouchPhase::Began, fromNormalised(event.tfinger.x, event.tfinger.y)});
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = mFingers.find(event.tfinger.fingerId);
            // A finger not known, such as one still down after Reset, stays ignored until it is
            // put down again.
            if (it == mFingers.end()) return;
            const bool up = event.type == SDL_FINGERUP;
            mPending.push_back({it->second, up ? TouchPhase::Ended : TouchPhase::Moved,
                                fromNormalised(event.tfinger.x, event.tfinger.y)});
            if (up) mFingers.erase(it);
            return;
        }
        default:
            return;
    }
}

void SdlInputMapper::Reset() {
    // Nothing is queued for the touches dropped here, and waiting ones are lost as well. The sizes
    // and the mouse's place are kept.
    mMouseDown = false;
    mPinch = {};
    mFingers.clear();
    mPending.clear();
    mWheel = {};
    mBackPressed = false;
}

// The frame's time no longer matters to the mapping; callers still pass it.
std::vector<SdlInputMapper::TouchEvent> SdlInputMapper::TakeFrame(double /*now*/) {
    if (mPinch.Active) {
        // However many motions came in, a frame gets at most one move per pinch finger, and none
        // in the frame that carries the pinch's Began.
        if (mPinch.Began && mPinch.Target != mPinch.Distance) {
            mPinch.Distance = mPinch.Target;
            pinchFingers(TouchPhase::Moved, mPinch.Distance);
        }
        mPinch.Began = true;
    }
    std::vector<TouchEvent> out;
    out.swap(mPending);
    return out;
}

void SdlInputMapper::deliver(Input& input, const std::vector<TouchEvent>& touches) {
    for (const auto& touch : touches) {
        switch (touch.Phase) {
            case TouchPhase::Began: input.TouchDown(touch.FingerId, touch.Position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: input.TouchMove(touch.FingerId, touch.Position); break;
            case TouchPhase::Ended: input.TouchUp(touch.FingerId, touch.Position); break;
            case TouchPhase::Canceled: input.TouchCancel(touch.FingerId); break;
        }
    }
}

SdlInputMapper::Wheel SdlInputMapper::TakeWheel() { return std::exchange(mWheel, Wheel{}); }

void SdlInputMapper::DeliverFrame(Input& input, double now) {
    deliver(input, TakeFrame(now));
    // Notches add up over the frame, so one up and one down cancel out and no scroll is sent.
    if (const Wheel wheel = TakeWheel(); wheel.Notches != 0.0f) input.Scroll(wheel.Position, wheel.Notches);
    if (std::exchange(mBackPressed, false)) input.Back();
}

}  // namespace engine
