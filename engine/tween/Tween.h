// A handle to one tween: a value driven from its start to its end over a duration.
//
// Timing rules:
//  - A tween advances in the tween phase of every frame (see World::Step), by the frame's game
//    time, or by its real time when SetRealTime is set; at time scale 0 a game-time tween stands
//    still and a real-time one goes on. A tween created before the tween phase of a frame
//    advances in that frame; one created inside a tween callback waits for the next frame.
//  - The delay runs once, before the first loop. The start value is read from the target when
//    the delay is over (for a relative tween the end is that value plus the given one); the
//    time left in that frame already counts towards the first loop.
//  - Loops: a count of plays (1 = once, -1 = for ever). Restart jumps back to the start value;
//    Yoyo plays every second loop backwards. The last frame sets the exact end value (for a yoyo
//    with an even count, the start value), calls OnUpdate, then OnComplete; the handle is then
//    no longer active.
//  - OnUpdate runs after every frame that changed the value. Kill() stops the tween where it
//    is and calls nothing; Kill(true) sets the end value (an endless tween's end of a forward
//    loop) and calls OnUpdate and OnComplete.
//  - A tween added to a sequence is driven by the sequence from then on: configure it before
//    adding it; Pause, Play and SetRealTime on it have no effect, Kill still removes it.
// The controls shared with sequences, and what handles guarantee, are in TweenControls.h.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenControls.h"

namespace engine {

class Tween final : public TweenControls<Tween> {
public:
    Tween() = default;

    /// The curve, and the overshoot of the back curves.
    Tween& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT);
    /// Seconds to wait before the first loop.
    Tween& SetDelay(float seconds);
    /// The end value becomes the start value plus the given end.
    Tween& SetRelative(bool relative = true);
    /// The object whose destruction kills the tween (the shortcuts set it themselves).
    Tween& SetTarget(const GameObject& target);

private:
    friend class TweenManager;
    friend class TweenControls<Tween>;
    Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : TweenControls(manager, index, generation) {}
};

}  // namespace engine
