// The controls a Tween and a Sequence handle share: loops, clock, owner, callbacks, kill,
// pause. A handle is an index into the TweenManager's pool plus the generation of the slot when
// the handle was made: once what it named has ended, every call does nothing (IsActive is
// false), even after the slot has been reused. A default-constructed handle is empty likewise.
#pragma once

#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>

namespace engine {

class Component;
class GameObject;
class TweenManager;

template <class Handle>
class TweenControls {
public:
    /// Number of plays (1 = once, -1 = for ever; 0 counts as 1) and how each next loop plays.
    Handle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Advance by real (unscaled) time instead of game time.
    Handle& SetRealTime(bool realTime = true);
    /// The identity TweenManager::KillTweens matches; destroying it kills this too.
    Handle& SetOwner(const Component& owner);
    Handle& SetOwner(const GameObject& owner);
    /// Runs once, after the last loop (not after Kill() without completion).
    Handle& OnComplete(std::function<void()> callback);
    /// Runs after every frame that moved it.
    Handle& OnUpdate(std::function<void()> callback);

    /// Ends it where it is without callbacks; with complete, at its end, with its callbacks.
    void Kill(bool complete = false);
    /// A paused one keeps its place and stays active.
    void Pause();
    void Play();
    /// Not yet completed or killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Length of one loop in seconds (0 for an inactive handle).
    float Duration() const;

protected:
    TweenControls() = default;
    TweenControls(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : mManager(manager), mIndex(index), mGeneration(generation) {}
    ~TweenControls() = default;
    TweenControls(const TweenControls&) = default;
    TweenControls& operator=(const TweenControls&) = default;

    /// The live pool slot this handle names, or nullptr.
    auto slot() const;

    TweenManager* mManager = nullptr;
    std::uint32_t mIndex = 0;
    std::uint32_t mGeneration = 0;

private:
    friend class TweenManager;
    Handle& self() { return static_cast<Handle&>(*this); }
};

}  // namespace engine
