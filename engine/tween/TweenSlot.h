// One pooled tween of the TweenManager: its settings, its clock and what it drives, with the
// timing rules of a single tween (Tween.h). The slot reads its start value when its delay ends,
// sets the value for any time since its creation, and ends by setting its end value, telling its
// update callback and then its completion callback. A callback may kill the slot it is called
// from: the slot checks that it is still alive after each call.
//
// A slot outside any sequence runs on its own clock (Advance); one inside a sequence is driven by
// the sequence's playhead through Start and ApplyAt.
#pragma once

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenShake.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <functional>

namespace engine {

struct TweenSlot final {
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;
    /// No sequence (or, in a sequence's tweener, no tween).
    static constexpr std::uint32_t NONE = UINT32_MAX;

    enum class Kind : std::uint8_t { Value, Shake, Path };

    std::uint32_t Generation = 1;
    bool Alive = false;
    bool Paused = false;
    bool Started = false;
    bool RealTime = false;
    bool Relative = false;
    Kind Type = Kind::Value;
    Ease Curve = Ease::Linear;
    LoopType Loop = LoopType::Restart;
    int Loops = 1;
    float Overshoot = DEFAULT_OVERSHOOT;
    float Duration = 0.0f;
    float Delay = 0.0f;
    // Since creation, delay included; a double, so that n frames of 1/n s reach 1 s.
    double Elapsed = 0.0;
    std::uint32_t Sequence = NONE;
    const void* Owner = nullptr;
    const void* Target = nullptr;
    Getter Get;
    Setter Set;
    std::function<void()> Completed;
    std::function<void()> Updated;
    TweenValue From;
    TweenValue To;
    TweenValue End;
    TweenShake Shake;  // of a shake
    TweenPath Route;   // of a path

    /// The delay and every loop: infinite for an endless tween that takes time.
    double Length() const;
    /// Reads the start value and fixes the end one; a shake draws its seed from random.
    void Start(Random& random);
    /// Sets the value for a time since the tween's creation (delay included).
    void ApplyAt(double time);
    /// Runs the tween's own clock on by dt; it ends when the clock passes its length.
    void Advance(float dt, Random& random);
    /// Sets the value at time, tells the update callback and, if it is still alive, ends and
    /// tells the completion callback.
    void Finish(double time, Random& random);
    /// Ends the tween; with complete, as if it had run to its end (an endless one as if it had
    /// one loop).
    void Kill(bool complete, Random& random);
    /// Ends the slot's life without a word; its handles stop controlling it.
    void MarkDead() {
        Alive = false;
        ++Generation;
    }
};

}  // namespace engine
