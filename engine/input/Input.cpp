/*
 * Queues what fingers do between frames and turns the queue into one consistent touch list per
 * frame. The report methods only append; ProcessFrame ages the known fingers, applies the reports,
 * builds the list, routes it and then splits off the scene touches. A report that would hide a
 * phase goes back into the queue for the next frame. Finger records last from press to release,
 * while the touch lists are rebuilt each frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>
#include <stdexcept>
#include <string>

namespace engine {

Input::Input(World& world) : mRouter(world) {}

Input::Finger* Input::finger(int id) {
    auto it = std::find_if(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.Id == id; });
    return it != mFingers.end() ? &*it : nullptr;
}

// Notches add up but the position is replaced: 1 and then 2 notches before a frame give 3 at the
// second point.
void Input::Scroll(Vec2 screen, float notches) {
    mPendingScroll += notches;
    mPendingScrollPosition = screen;
}

void Input::ProcessFrame() {
    mScrollNotches = mPendingScroll;
    mScrollPosition = mPendingScrollPosition;
    mPendingScroll = 0.0f;
    mBackPressed = std::exchange(mPendingBack, false);
    // Fingers that ended were listed last frame. Dropping them before the reports are applied lets
    // a new Down with the same id start a fresh press.
    std::erase_if(mFingers, [](const Finger& f) { return f.Ending != TouchPhase::Stationary; });
    for (Finger& f : mFingers) {
        f.Previous = f.Position;
        f.Began = false;
    }
    std::vector<PendingReport> reports;
    // Leaves mReports empty, so reports made by handlers during routing collect there and not in
    // the list being walked.
    reports.swap(mReports);
    std::vector<PendingReport> later;
    for (const PendingReport& r : reports) apply(r, later);
    mTouches.clear();
    for (const Finger& f : mFingers) {
        TouchPhase phase = f.Ending;
        if (f.Began) {
            phase = TouchPhase::Began;
        } else if (phase == TouchPhase::Stationary && f.Position != f.Previous) {
            phase = TouchPhase::Moved;
        }
        mTouches.push_back({f.Id, f.Position, f.Began ? Vec2{} : f.Position - f.Previous, phase, f.BeganOnUi});
    }
    // Reports made by handlers during routing come after the ones held back for this frame.
    mRouter.Route(mTouches);
    mSceneTouches.clear();
    for (const Touch& t : mTouches) {
        // The answer is stored on the finger when it begins and copied into its later touches, so
        // a press that started on the UI stays out of mSceneTouches even after sliding off it.
        if (t.Phase == TouchPhase::Began) finger(t.FingerId)->BeganOnUi = t.BeganOnUi;
        if (!t.BeganOnUi) mSceneTouches.push_back(t);
    }
    later.insert(later.end(), mReports.begin(), mReports.end());
    mReports = std::move(later);
}

// Applies a report or holds it back. With Down, Move and Up queued for one finger, Down is
// applied, Move waits because the finger has just begun, and Up waits behind Move. The next frame
// applies both and lists the finger as Ended at the Up position.
void Input::apply(const PendingReport& r, std::vector<PendingReport>& later) {
    // Once one report of a finger waits for the next frame, the ones after it wait too.
    const bool waiting = std::any_of(later.begin(), later.end(), [&](const PendingReport& p) { return p.FingerId == r.FingerId; });
    Finger* f = finger(r.FingerId);
    if (waiting || (f != nullptr && (f->Began || f->Ending != TouchPhase::Stationary))) {
        later.push_back(r);
        return;
    }
    switch (r.Kind) {
        case Report::Down:
            if (f == nullptr) {
                mFingers.push_back({r.FingerId, r.Position, r.Position, true, TouchPhase::Stationary});
            } else {
                // A repeated Down only moves the finger; the press goes on without a second Began.
                f->Position = r.Position;
            }
            break;
        case Report::Move:
            if (f != nullptr) f->Position = r.Position;
            break;
        case Report::Up:
            if (f != nullptr) {
                f->Position = r.Position;
                f->Ending = TouchPhase::Ended;
            }
            break;
        case Report::Cancel:
            if (f != nullptr) f->Ending = TouchPhase::Canceled;
            break;
    }
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("[Input] no touch at index " + std::to_string(index));
    return mTouches[static_cast<std::size_t>(index)];
}

// The newest queued report decides before the finger records do, so a finger whose Up is still
// queued already counts as lifted.
bool Input::IsFingerDown(int fingerId) const {
    for (auto it = mReports.rbegin(); it != mReports.rend(); ++it) {
        if (it->FingerId == fingerId) return it->Kind == Report::Down || it->Kind == Report::Move;
    }
    return std::any_of(mFingers.begin(), mFingers.end(),
                       [&](const Finger& f) { return f.Id == fingerId && f.Ending == TouchPhase::Stationary; });
}

void Input::TouchDown(int fingerId, Vec2 screen) { mReports.push_back({Report::Down, fingerId, screen}); }

void Input::TouchMove(int fingerId, Vec2 screen) { mReports.push_back({Report::Move, fingerId, screen}); }

void Input::TouchUp(int fingerId, Vec2 screen) { mReports.push_back({Report::Up, fingerId, screen}); }

void Input::TouchCancel(int fingerId) { mReports.push_back({Report::Cancel, fingerId, {}}); }

void Input::CancelAll() {
    // Ids are copied out first because TouchCancel appends to mReports, which must not grow while
    // it is being walked. Removing duplicates gives a finger found in both lists a single check.
    std::vector<int> ids;
    for (const Finger& f : mFingers) ids.push_back(f.Id);
    for (const PendingReport& r : mReports) ids.push_back(r.FingerId);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int id : ids) {
        if (IsFingerDown(id)) TouchCancel(id);
    }
}

GameObject* Input::UiObjectAt(Vec2 screen) const {
    const PointerRouter::Target t = mRouter.HitTest(screen);
    return t.IsUi ? t.HitObject : nullptr;
}

PolygonCollider2D* Input::ColliderAt(Vec2 screen) const {
    const PointerRouter::Target t = mRouter.HitTest(screen);
    return t.Collider;
}

}  // namespace engine
