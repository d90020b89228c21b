/*
 * Plays a timeline of tweens and callbacks. Advance moves the playhead as far as the given time
 * allows, loop by loop, and hands each stretch to sweepForward or sweepBackward, which set the
 * tweens in the shared pool. User functions called on the way may kill the sequence, so Alive is
 * checked again before going on. Kill with completion reuses Advance with unlimited time.
 */
#include "engine/tween/SequenceSlot.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Tweeners a sequence holds without allocating; longer sequences grow their slot once.
constexpr std::size_t TWEENER_RESERVE = 16;
constexpr std::uint32_t NONE = TweenSlot::NONE;

}  // namespace

SequenceSlot::SequenceSlot() { Tweeners.reserve(TWEENER_RESERVE); }

void SequenceSlot::Add(Tweener tweener) {
    Duration = std::max(Duration, tweener.Start + tweener.Duration);
    LastStart = tweener.Start;
    // Inserting after equal starts keeps the list sorted, which the forward sweep relies on to
    // stop early at the first later start.
    const auto at = std::upper_bound(Tweeners.begin(), Tweeners.end(), tweener.Start,
                                     [](float start, const Tweener& t) { return start < t.Start; });
    Tweeners.insert(at, std::move(tweener));
}

void SequenceSlot::Advance(double& dt, Tweens& tweens, Random& random) {
    if (dt <= 0.0) return;
    if (!Started) {
        Started = true;
        if (Duration <= 0.0f && Loops < 0) Loops = 1;  // would never end
    }
    while (true) {
        const bool backward = Loop == LoopType::Yoyo && LoopIndex % 2 == 1;
        const double from = Position;
        const double remaining = Duration - Position;
        // What is left over flows into the next loop: at position 0.75 of 1 with dt 0.5, 0.25
        // finishes this loop and 0.25 remains.
        if (dt >= remaining) {
            dt -= remaining;
            Position = Duration;  // exact, so the loop end is never missed
        } else {
            Position += dt;
            dt = 0.0;
        }
        if (backward) {
            // Position grows on backward passes too, so it is mirrored here: with Duration 2,
            // moving from 0.5 to 0.75 sweeps the timeline from 1.5 down to 1.25.
            sweepBackward(Duration - from, Duration - Position, tweens);
        } else {
            sweepForward(Position, tweens, random);
        }
        if (!Alive) return;
        if (Position < Duration) break;
        ++LoopIndex;
        if (Loops >= 0 && LoopIndex >= Loops) {
            if (Updated) Updated();
            if (!Alive) return;
            // Marked dead before the completion function runs, so a Kill on this slot from inside
            // it returns at once.
            MarkDead();
            markTweensDead(tweens);
            auto completed = std::move(Completed);
            Completed = nullptr;
            if (completed) completed();
            return;
        }
        // Endless: the parity of the loop count is all that matters.
        if (Loops < 0 && LoopIndex >= 2) LoopIndex -= 2;
        Position = 0.0;
        for (Tweener& t : Tweeners) t.Done = false;
        if (Loop == LoopType::Restart) rewind(tweens);
        // Landing exactly on a loop's end leaves the next loop, including any callback at 0, to
        // the next call.
        if (!Alive || dt <= 0.0) break;
    }
    if (Alive && Updated) Updated();
}

void SequenceSlot::sweepForward(double to, Tweens& tweens, Random& random) {
    // In chunks that end at the next event (a tween's end or a callback) so that everything
    // crossed in one frame happens in timeline order; each chunk ends at least one tweener.
    while (true) {
        // Finds the nearest pending event. With a tween from 0 to 1, a callback at 0.5 and a
        // target of 2, the chunks end at 0.5, 1 and 2.
        double until = to;
        for (const Tweener& t : Tweeners) {
            if (t.Start > to) break;
            if (!t.Done) {
                until = std::min<double>(until, t.Tween == NONE ? t.Start : t.Start + t.Duration);
            }
        }
        for (Tweener& t : Tweeners) {
            if (t.Start > until) break;
            if (t.Done || t.Tween == NONE) continue;
            TweenSlot& tween = tweens[t.Tween];
            const bool ends = until >= t.Start + t.Duration;
            if (!tween.Alive) {
                // A tween killed on its own must still be marked done, or its end would hold until
                // in place and the loop would never finish.
                t.Done = ends;
                continue;
            }
            // The exact duration is used at the end, because the subtraction could round to just
            // short of it.
            const double local = ends ? t.Duration : until - t.Start;
            if (!tween.Started) {
                if (local < tween.Delay) continue;  // it reads its start value when its delay ends
                tween.Start(random);
            }
            tween.ApplyAt(local);
            if (tween.Alive && tween.Updated) tween.Updated();
            if (ends) {
                t.Done = true;
                if (tween.Alive && tween.Completed) tween.Completed();
            }
            if (!Alive) return;
        }
        // Callbacks run after the tweens of the chunk, so they see values already brought to their
        // own time.
        for (Tweener& t : Tweeners) {
            if (t.Start > until) break;
            if (t.Done || t.Tween != NONE) continue;
            t.Done = true;
            if (t.Callback) t.Callback();
            if (!Alive) return;
        }
        if (until >= to) return;
    }
}

void SequenceSlot::sweepBackward(double from, double to, Tweens& tweens) {
    for (std::size_t i = Tweeners.size(); i-- > 0;) {
        const Tweener& t = Tweeners[i];
        // Skips tweeners wholly outside the stretch. Going down from 1.5 to 1.25, one that ends at
        // 1 is not touched.
        if (t.Tween == NONE || t.Start > from || t.Start + t.Duration < to) continue;
        TweenSlot& tween = tweens[t.Tween];
        if (!tween.Alive || !tween.Started) continue;
        // A tweener whose start was passed clamps to 0 and so returns to its start value. Going
        // last to first lets the earlier tween win where two drive one value.
        tween.ApplyAt(std::clamp(to - t.Start, 0.0, static_cast<double>(t.Duration)));
        if (tween.Alive && tween.Updated) tween.Updated();
        if (!Alive) return;
    }
}

void SequenceSlot::rewind(Tweens& tweens) {
    // Latest first, so where two tweens drive one value the earliest start value wins.
    for (std::size_t i = Tweeners.size(); i-- > 0;) {
        const Tweener& t = Tweeners[i];
        if (t.Tween == NONE) continue;
        TweenSlot& tween = tweens[t.Tween];
        if (!tween.Alive || !tween.Started) continue;
        tween.ApplyAt(0.0);
        if (!Alive) return;
    }
}

void SequenceSlot::Kill(bool complete, Tweens& tweens, Random& random) {
    if (!Alive) return;
    if (complete) {
        // An endless sequence becomes finite at its current loop: with LoopIndex 1, Loops becomes
        // 2 and Advance ends after this pass.
        if (Loops < 0) Loops = LoopIndex + 1;
        double all = std::numeric_limits<double>::infinity();
        Advance(all, tweens, random);
        // Advance has normally marked everything dead already; returning here avoids raising
        // Generation twice.
        if (!Alive) return;
    }
    MarkDead();
    markTweensDead(tweens);
}

void SequenceSlot::markTweensDead(Tweens& tweens) {
    for (const Tweener& t : Tweeners) {
        if (t.Tween != NONE && tweens[t.Tween].Alive) tweens[t.Tween].MarkDead();
    }
}

}  // namespace engine
