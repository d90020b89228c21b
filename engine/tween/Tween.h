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
//    is and calls nothing; Kill(true) sets the end value and calls OnUpdate and OnComplete.
//  - A paused tween keeps its place and stays active; Play resumes it.
//  - Handles carry a generation: once a tween has ended, its handle controls nothing, even after
//    its storage has been reused. A default handle is empty and every call on it does nothing.
//  - A tween added to a sequence is driven by the sequence from then on: configure it before
//    adding it; Pause, Play and SetRealTime on it have no effect, Kill still removes it.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>

namespace engine {

class Component;
class GameObject;
class TweenManager;

class Tween final {
public:
    Tween() = default;

    /// The curve, and the overshoot of the back curves.
    Tween& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT);
    /// Seconds to wait before the first loop.
    Tween& SetDelay(float seconds);
    /// Number of plays (-1 = for ever) and how each next loop plays.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value becomes the start value plus the given end.
    Tween& SetRelative(bool relative = true);
    /// Advance by real (unscaled) time instead of game time.
    Tween& SetRealTime(bool realTime = true);
    /// The identity TweenManager::KillTweens matches; destroying it kills the tween too.
    Tween& SetOwner(const Component& owner);
    Tween& SetOwner(const GameObject& owner);
    /// The object whose destruction kills the tween (the shortcuts set it themselves).
    Tween& SetTarget(const GameObject& target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    /// Ends the tween; with complete, at its end value and with its callbacks.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    /// Not yet completed or killed (paused tweens are active).
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Length of one loop in seconds (0 for an empty handle).
    float Duration() const;

private:
    friend class TweenManager;
    friend class Sequence;
    Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : mManager(manager), mIndex(index), mGeneration(generation) {}
    /// The live slot of this handle, or nullptr.
    auto slot() const;

    TweenManager* mManager = nullptr;
    std::uint32_t mIndex = 0;
    std::uint32_t mGeneration = 0;
};

}  // namespace engine
