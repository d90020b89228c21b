// The tween layer of a World: creates tweens and sequences, stores them in pools, and advances
// them once per frame in the tween phase (after tasks resume, before LateUpdate).
//
// Rules:
//  - Storage is pooled. SetCapacity pre-sizes the pools; while no more tweens and sequences are
//    alive at once than that, creating, running and ending them allocates nothing, provided the
//    getters, setters and callbacks capture no more than two pointers or references (those are
//    stored in place; larger captures cost one allocation each). Beyond the capacity the pools
//    grow, with a warning in the log. A sequence holds 16 tweeners in place.
//  - Handles (Tween, Sequence) are an index plus a generation, so a handle of an ended tween
//    never controls the tween that reuses its slot.
//  - Lifetime: a tween may have an owner (a component or object, SetOwner) and a target object
//    (set by the shortcuts below). KillTweens(x) kills every tween and sequence owned by x or
//    targeting x, in one call, for OnDisable / OnDestroy. When the World destroys an object or
//    a component, the tweens it owns or targets die with it, without their callbacks.
//  - Game-time tweens stand still at time scale 0; real-time ones go on. The timing rules of a
//    single tween are in Tween.h, those of sequences in Sequence.h.
//  - The shortcuts read and write through the object given; the Transform ones target its
//    GameObject, the UI ones target the component's GameObject.
//
// Its parts: TweenSlot plays one tween on its own clock or a sequence's, SequenceSlot a
// sequence's timeline, TweenPool holds the slots, TweenShake and TweenPath are the motions of the
// shake and path shortcuts. The manager creates, finds, kills and advances them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceSlot.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenValue.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class World;

/// UI elements with an opacity (Image, Text, CanvasGroup).
template <class T>
concept AlphaTweenTarget = requires(T& t, const T& c, float a) {
    { c.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
/// UI rectangles with an anchored position.
template <class T>
concept AnchoredTweenTarget = requires(T& t, const T& c, Vec2 v) {
    { c.AnchoredPosition() } -> std::convertible_to<Vec2>;
    t.SetAnchoredPosition(v);
};
/// UI rectangles with a size delta.
template <class T>
concept SizedTweenTarget = requires(T& t, const T& c, Vec2 v) {
    { c.SizeDelta() } -> std::convertible_to<Vec2>;
    t.SetSizeDelta(v);
};
/// UI elements with a colour.
template <class T>
concept ColorTweenTarget = requires(T& t, const T& c, Color v) {
    { c.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(v);
};

class TweenManager final {
public:
    static constexpr int DEFAULT_TWEEN_CAPACITY = 64;
    static constexpr int DEFAULT_SEQUENCE_CAPACITY = 16;
    /// Waypoints a path tween holds in place; longer paths keep the first ones and the last.
    static constexpr int MAX_PATH_WAYPOINTS = TweenPath::MAX_WAYPOINTS;

    explicit TweenManager(World& world);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    /// Pre-sizes the pools for this many live tweens and sequences (never shrinks them).
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return mTweens.Capacity(); }
    int SequenceCapacity() const { return mSequences.Capacity(); }
    /// Live (not ended) tweens outside sequences, and live sequences.
    int ActiveTweenCount() const;
    int ActiveSequenceCount() const;

    // --- generic ---------------------------------------------------------------------------
    /// Drives a value through getter and setter from its current value to `to`.
    template <TweenValueType T, std::invocable Getter, std::invocable<T> Setter>
    Tween To(Getter getter, Setter setter, T to, float duration) {
        return createTween(
            Kind::Value, [getter]() mutable { return ToTweenValue(static_cast<T>(getter())); },
            [setter](const TweenValue& v) mutable { setter(FromTweenValue<T>(v)); },
            ToTweenValue(to), duration, nullptr);
    }

    // --- transforms ------------------------------------------------------------------------
    /// World position.
    Tween Move(Transform& transform, Vec3 to, float duration);
    Tween LocalMove(Transform& transform, Vec3 to, float duration);
    /// Local scale.
    Tween Scale(Transform& transform, Vec3 to, float duration);
    Tween Scale(Transform& transform, float uniform, float duration);
    /// World rotation about z in degrees; values beyond 360 turn further.
    Tween Rotate(Transform& transform, float degrees, float duration);
    Tween LocalRotate(Transform& transform, float degrees, float duration);
    /// Shakes the local position in x and y around where it was when the shake started:
    /// `vibrato` swings per second, each one turned from the opposite of the previous direction
    /// by up to `randomness` degrees (a stream seeded from the World's random source when the
    /// shake starts); with fadeOut the amplitude falls linearly to zero at the end. The ease
    /// (linear unless set) applies to time. The shake ends exactly where it started.
    Tween ShakePosition(Transform& transform, float duration, Vec2 strength, float vibrato = 10.0f,
                        float randomness = 90.0f, bool fadeOut = true);
    Tween ShakePosition(Transform& transform, float duration, float strength, float vibrato = 10.0f,
                        float randomness = 90.0f, bool fadeOut = true);
    /// As ShakePosition, on the local rotation (strength in degrees): the swings alternate in
    /// sign, `randomness` shortening them.
    Tween ShakeRotation(Transform& transform, float duration, float strength, float vibrato = 10.0f,
                        float randomness = 90.0f, bool fadeOut = true);
    /// As ShakePosition, on the local scale in x and y.
    Tween ShakeScale(Transform& transform, float duration, float strength, float vibrato = 10.0f,
                     float randomness = 90.0f, bool fadeOut = true);
    /// Moves the world position along a Catmull-Rom curve from where it is through every
    /// waypoint, at constant speed (lengths measured with `resolution` samples per segment);
    /// the ease applies to the distance travelled.
    Tween Path(Transform& transform, std::span<const Vec3> waypoints, float duration,
               int resolution = 5);

    // --- UI --------------------------------------------------------------------------------
    /// Opacity of an image, a text or a canvas group.
    template <AlphaTweenTarget T>
    Tween Fade(T& target, float to, float duration) {
        return bound(target, To([t = &target] { return static_cast<float>(t->Alpha()); },
                                [t = &target](float a) { t->SetAlpha(a); }, to, duration));
    }
    /// Anchored position of a rect transform.
    template <AnchoredTweenTarget T>
    Tween AnchorPos(T& target, Vec2 to, float duration) {
        return bound(target,
                     To([t = &target] { return static_cast<Vec2>(t->AnchoredPosition()); },
                        [t = &target](Vec2 v) { t->SetAnchoredPosition(v); }, to, duration));
    }
    /// Size delta of a rect transform.
    template <SizedTweenTarget T>
    Tween Size(T& target, Vec2 to, float duration) {
        return bound(target, To([t = &target] { return static_cast<Vec2>(t->SizeDelta()); },
                                [t = &target](Vec2 v) { t->SetSizeDelta(v); }, to, duration));
    }
    /// Colour (alpha included) of an image or a text.
    template <ColorTweenTarget T>
    Tween ColorTo(T& target, Color to, float duration) {
        return bound(target, To([t = &target] { return static_cast<Color>(t->GetColor()); },
                                [t = &target](Color c) { t->SetColor(c); }, to, duration));
    }

    // --- sequences and lifetime ------------------------------------------------------------
    /// An empty sequence; it starts in the coming tween phase (this frame's, if not yet run).
    Sequence CreateSequence();
    /// Kills every tween and sequence owned by or targeting the identity; returns how many.
    int KillTweens(const Component& identity, bool complete = false);
    int KillTweens(const GameObject& identity, bool complete = false);
    /// The tweens targeting the transform's object.
    int KillTweens(const Transform& transform, bool complete = false);
    /// The World tells when it destroys an object or a component: its tweens die silently.
    void OnDestroyed(const void* identity);

    /// Advances every playing tween and sequence. Called by World::Step only.
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Ends everything without callbacks (World teardown).
    void Clear();

private:
    friend class Tween;
    friend class Sequence;
    friend class TweenControls<Tween>;
    friend class TweenControls<Sequence>;

    using Getter = TweenSlot::Getter;
    using Setter = TweenSlot::Setter;
    using Kind = TweenSlot::Kind;
    static constexpr std::uint32_t NONE = TweenSlot::NONE;

    // Runs callbacks without letting them free storage under the caller; the outermost scope
    // returns ended tweens to the pools.
    class BusyScope final {
    public:
        explicit BusyScope(TweenManager& manager) : mManager(manager) { ++mManager.mBusy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenManager& mManager;
    };

    Tween createTween(Kind kind, Getter get, Setter set, TweenValue to, float duration,
                      const GameObject* target);
    /// A tween on what is already destroyed would outlive it: it ends at once instead.
    void bindTarget(TweenSlot& slot, const GameObject& target, bool targetDestroyed = false);
    /// planar: a shake in x and y, else of one value.
    Tween createShake(bool planar, Transform& transform, Getter get, Setter set,
                      TweenValue strength, float duration, float vibrato, float randomness,
                      bool fadeOut);
    template <class T>
    Tween bound(T& target, Tween tween) {
        if constexpr (std::derived_from<T, Component>) {
            if (TweenSlot* slot = slotOf(tween)) {
                bindTarget(*slot, target.Owner(), target.IsDestroyed());
            }
        }
        return tween;
    }

    TweenSlot* slotOf(const Tween& handle);
    SequenceSlot* slotOf(const Sequence& handle);
    std::uint32_t acquireTween();
    std::uint32_t acquireSequence();
    void freeTween(std::uint32_t index);
    void freeSequence(std::uint32_t index);
    void compact();

    /// What shakes draw their seeds from: the World's random source.
    Random& random();
    void killTween(TweenSlot& slot, bool complete) { slot.Kill(complete, random()); }
    void killSequence(SequenceSlot& sequence, bool complete) {
        sequence.Kill(complete, mTweens.Slots, random());
    }
    /// A time, duration or rate from a caller: negative and non-finite values (which would stall
    /// or never end a timeline) count as 0.
    static float finiteNonNegative(float value) {
        return value > 0.0f && value < INFINITY ? value : 0.0f;
    }

    void appendTween(SequenceSlot& sequence, std::uint32_t sequenceIndex, const Tween& tween,
                     float start);
    int killMatching(const void* identity, bool complete);

    World& mWorld;
    TweenPool<TweenSlot> mTweens;
    TweenPool<SequenceSlot> mSequences;
    int mBusy = 0;
};

template <class Handle>
auto TweenControls<Handle>::slot() const {
    return mManager != nullptr ? mManager->slotOf(static_cast<const Handle&>(*this)) : nullptr;
}

}  // namespace engine
