// One pooled sequence of the TweenManager: its tweeners on a timeline and its playhead, with the
// timing rules of sequences (Sequence.h). Its tweens live in the manager's tween pool and are
// named here by index; the sequence drives them through their slots (TweenSlot::Start and
// ApplyAt) instead of their own clocks. A callback may kill the sequence it is called from: the
// sequence checks that it is still alive after each call.
#pragma once

#include "engine/core/Random.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenSlot.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {

struct SequenceSlot final {
    // One tweener of a sequence; the tweeners that share a start time form a step.
    struct Tweener final {
        float Start = 0.0f;
        float Duration = 0.0f;
        std::uint32_t Tween = TweenSlot::NONE;  // NONE: a callback (or nothing)
        std::function<void()> Callback;
        bool Done = false;  // reached its end in the current forward pass
    };
    using Tweens = std::deque<TweenSlot>;

    SequenceSlot();

    std::uint32_t Generation = 1;
    bool Alive = false;
    bool Paused = false;
    bool Started = false;
    bool RealTime = false;
    LoopType Loop = LoopType::Restart;
    int Loops = 1;
    int LoopIndex = 0;
    float Duration = 0.0f;
    double Position = 0.0;  // playhead within the current loop
    float LastStart = 0.0f;
    const void* Owner = nullptr;
    std::vector<Tweener> Tweeners;  // ordered by start time, then by insertion
    std::function<void()> Completed;
    std::function<void()> Updated;

    /// Places a tweener after those with the same start and stretches the sequence to hold it.
    void Add(Tweener tweener);
    /// Moves the playhead on by dt across loops; dt keeps what is left after the sequence ends.
    void Advance(double& dt, Tweens& tweens, Random& random);
    /// Ends the sequence and its tweens; with complete, as if it had played to its end (an
    /// endless one to the end of its current loop).
    void Kill(bool complete, Tweens& tweens, Random& random);
    /// Ends the slot's life without a word; its handles stop controlling it.
    void MarkDead() {
        Alive = false;
        ++Generation;
    }

private:
    void sweepForward(double to, Tweens& tweens, Random& random);
    void sweepBackward(double from, double to, Tweens& tweens);
    void rewind(Tweens& tweens);
    void markTweensDead(Tweens& tweens);
};

}  // namespace engine
