// A handle to a sequence: tweens, intervals and callbacks laid out on one timeline.
//
// Layout: the timeline is a list of steps, each a start time and the tweeners that run in
// parallel from it. Append starts a new step at the sequence's current end; Join adds to the
// step of the last Append or Insert; Insert(at) places at an absolute time (sharing the step
// that starts there, if any) without moving anything; AppendInterval lengthens the sequence;
// PrependInterval moves everything later. The sequence lasts until its last tweener ends (or
// its last interval). A tween's delay and finite loops count towards its length inside a
// sequence; an endless tween plays one loop there. Build the sequence in the frame it is
// created: once it has started it no longer changes.
//
// Timing rules:
//  - The sequence advances like a tween (game time unless SetRealTime, see Tween.h). Its
//    playhead consumes the frame's time by reference: within a frame it stops at every tween
//    end and callback it crosses, so they happen in timeline order, and brings every tween it
//    passes exactly to where the playhead is; the time a loop leaves over flows into the next
//    loop. No time is lost at a join.
//  - A tween inside reads its start value when the playhead first reaches it.
//  - Callbacks run once per forward pass when the playhead reaches them (a callback at 0 on the
//    first frame); backward yoyo passes run none. A tween's own OnComplete runs when a forward
//    pass reaches its end.
//  - Loops: Restart puts every tween back to its start value (latest first) and plays again;
//    Yoyo plays the next loop backwards. OnComplete of the sequence runs after the last loop.
//  - Kill() ends the sequence and its tweens where they are, calling nothing; Kill(true) plays
//    it to its end at once (an endless one to the end of its current loop) with every callback.
// The controls shared with tweens, and what handles guarantee, are in TweenControls.h.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

#include <functional>

namespace engine {

class Sequence final : public TweenControls<Sequence> {
public:
    Sequence() = default;

    /// The tween starts when everything added so far has ended.
    Sequence& Append(Tween tween);
    /// The tween starts with the tweener added last by Append, Join or Insert.
    Sequence& Join(Tween tween);
    /// The tween starts at an absolute time (seconds from the sequence's start).
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenManager;
    friend class TweenControls<Sequence>;
    Sequence(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : TweenControls(manager, index, generation) {}
};

}  // namespace engine
