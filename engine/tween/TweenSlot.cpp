/*
 * Runs one tween from its delay to its callbacks. Advance adds up time, calls Start once the delay
 * has passed, then ApplyAt while the clock is within the length or Finish once it is reached.
 * ApplyAt works from the time given and what Start fixed, not from the previous value, so one long
 * frame lands where several short ones would. A completing Kill also ends through Finish.
 */
#include "engine/tween/TweenSlot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

}  // namespace

double TweenSlot::Length() const {
    // An endless tween without duration ends after its delay; otherwise the loop in Advance that
    // subtracts a period of zero would never exit.
    if (Loops < 0) return Duration > 0.0f ? INF : Delay;
    return static_cast<double>(Delay) + static_cast<double>(Duration) * Loops;
}

void TweenSlot::Start(Random& random) {
    Started = true;
    From = Get();
    End = To;
    if (Relative) {
        for (int i = 0; i < 4; ++i) End.V[i] += From.V[i];
    }
    switch (Type) {
        case Kind::Value:
            break;
        case Kind::Shake:
            Shake.Start(Duration, random.Next());
            // A shake comes back to where it began, so To and Relative have no effect on it.
            End = From;
            break;
        case Kind::Path:
            Route.Start(FromTweenValue<Vec3>(From));
            End = ToTweenValue(Route.End());
            break;
    }
}

void TweenSlot::ApplyAt(double time) {
    float progress = 1.0f;
    if (Duration > 0.0f) {
        // Delay 1, Duration 2 and time 4.5 give 1.75 cycles: loop 1, fraction 0.75. Loop 1 of a
        // yoyo runs backward, so its progress is 0.25.
        const double cycles = std::max(0.0, time - Delay) / Duration;
        int loop = 0;
        float fraction = 1.0f;
        // The exact end counts as the last loop at fraction 1. Rounding down would instead give
        // fraction 0 of a loop beyond the last, and a restarting tween would end at its start
        // value.
        if (Loops >= 0 && cycles >= Loops) {
            loop = Loops - 1;
        } else {
            loop = static_cast<int>(std::floor(cycles));
            fraction = static_cast<float>(cycles - loop);
        }
        const bool backward = Loop == LoopType::Yoyo && loop % 2 == 1;
        progress = backward ? 1.0f - fraction : fraction;
    } else if (Loop == LoopType::Yoyo && Loops >= 0 && Loops % 2 == 0) {
        progress = 0.0f;
    }
    const float eased = Evaluate(Curve, progress, Overshoot);
    switch (Type) {
        case Kind::Value:
            Set(Lerp(From, End, eased));
            break;
        case Kind::Shake: {
            const TweenValue offset = Shake.Offset(eased);
            TweenValue v = From;
            for (int i = 0; i < 4; ++i) v.V[i] += offset.V[i];
            Set(v);
            break;
        }
        case Kind::Path:
            Set(ToTweenValue(Route.At(eased)));
            break;
    }
}

void TweenSlot::Advance(float dt, Random& random) {
    if (dt <= 0.0f) return;
    Elapsed += dt;
    if (!Started) {
        if (Elapsed < Delay) return;
        Start(random);
    }
    const double length = Length();
    if (Elapsed >= length) {
        Finish(length, random);
        return;
    }
    if (Loops < 0) {
        // Endless: keep the clock small (whole yoyo pairs keep the direction).
        const double period = Duration * (Loop == LoopType::Yoyo ? 2.0 : 1.0);
        while (Elapsed - Delay >= period) Elapsed -= period;
    }
    ApplyAt(Elapsed);
    // Alive is tested again because the setter run by ApplyAt may have killed the slot.
    if (Alive && Updated) Updated();
}

void TweenSlot::Finish(double time, Random& random) {
    if (!Started) Start(random);
    ApplyAt(time);
    if (Updated) Updated();
    if (!Alive) return;  // killed by its own update callback
    // Dead before the completion callback runs, so a Kill from inside it returns at once and
    // cannot complete the tween twice.
    MarkDead();
    // Moved out first: the callback may end this slot's storage.
    auto completed = std::move(Completed);
    Completed = nullptr;
    if (completed) completed();
}

void TweenSlot::Kill(bool complete, Random& random) {
    if (!Alive) return;
    if (!complete) {
        MarkDead();
        return;
    }
    // Left endless, Length could be infinite and ApplyAt could not turn that into a loop number.
    // One loop also makes a yoyo finish at End.
    if (Loops < 0) Loops = 1;  // an endless tween completes at its end value
    Finish(Length(), random);
}

}  // namespace engine
