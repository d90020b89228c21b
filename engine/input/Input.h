// The touch list of the frame and the pointer routing (see PointerRouter).
//
// Backends and the harness report what fingers do as it happens (TouchDown, TouchMove,
// TouchUp, TouchCancel, in screen pixels with the origin at the lower-left); the World's
// ProcessFrame, at the start of every frame, turns the reports into that frame's touch list and
// delivers the pointer events. Every phase is seen for at least one frame: a finger that goes
// down and up before a frame runs is listed as Began in one frame and Ended in the next (reports
// that arrive for a finger after its Began in the same frame wait for the next frame). A finger
// that ended or was cancelled is listed once more with that phase, then dropped. Touches keep
// the order in which the fingers went down. A finger that went down twice without an up, or an
// up or move for an unknown finger, is taken as it comes (a move, ignored).
//
// A mouse wheel is no finger: its notches reported before a frame (Scroll) are that frame's
// ScrollNotches, at the pointer's last reported place; the next frame starts from none. The
// back key (a phone's back button, the desktop's Escape) is reported the same way (Back) and
// is BackPressed for one frame.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/Touch.h"

#include <vector>

namespace engine {

class GameObject;
class PolygonCollider2D;
class World;

class Input final {
public:
    explicit Input(World& world);

    /// Builds this frame's touch list from the reports and routes the pointer events.
    void ProcessFrame();

    int TouchCount() const { return static_cast<int>(mTouches.size()); }
    /// The touch at that index of this frame's list; a std::out_of_range for a bad index.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return mTouches; }
    /// This frame's touches that began where no UI element catches pointers, in the same
    /// order: the fingers on the scene behind the interface.
    const std::vector<Touch>& SceneTouches() const { return mSceneTouches; }
    /// Whether a finger is down now (reported and not yet lifted).
    bool IsFingerDown(int fingerId) const;

    void TouchDown(int fingerId, Vec2 screen);
    void TouchMove(int fingerId, Vec2 screen);
    void TouchUp(int fingerId, Vec2 screen);
    void TouchCancel(int fingerId);
    /// Cancels every finger that is down (the application lost the focus).
    void CancelAll();
    /// Wheel notches turned at a screen point (positive away from the user: zoom in).
    void Scroll(Vec2 screen, float notches);
    /// This frame's wheel notches and where the pointer stood.
    float ScrollNotches() const { return mScrollNotches; }
    Vec2 ScrollPosition() const { return mScrollPosition; }
    /// The back key was pressed.
    void Back() { mPendingBack = true; }
    bool BackPressed() const { return mBackPressed; }

    /// What a touch beginning at that point would hit.
    PointerRouter::Target HitTest(Vec2 screen) const { return mRouter.HitTest(screen); }
    /// The UI object under the point that catches pointers (the hit graphic's object), or nullptr.
    GameObject* UiObjectAt(Vec2 screen) const;
    /// The hit shape under the point as the pointer routing sees it (nullptr when the UI covers
    /// the point or nothing is there).
    PolygonCollider2D* ColliderAt(Vec2 screen) const;

private:
    enum class Report { Down, Move, Up, Cancel };
    struct PendingReport final {
        Report Kind;
        int FingerId;
        Vec2 Position;
    };
    struct Finger final {
        int Id = 0;
        Vec2 Position;
        Vec2 Previous;
        bool Began = false;  // went down in this frame
        TouchPhase Ending = TouchPhase::Stationary;  // Ended or Canceled once lifted
        bool BeganOnUi = false;
    };

    Finger* finger(int id);
    void apply(const PendingReport& report, std::vector<PendingReport>& later);

    PointerRouter mRouter;
    std::vector<PendingReport> mReports;
    std::vector<Finger> mFingers;
    std::vector<Touch> mTouches;
    std::vector<Touch> mSceneTouches;
    float mPendingScroll = 0.0f;
    Vec2 mPendingScrollPosition;
    float mScrollNotches = 0.0f;
    Vec2 mScrollPosition;
    bool mPendingBack = false;
    bool mBackPressed = false;
};

}  // namespace engine
