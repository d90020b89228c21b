#include "engine/tween/TweenManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Tweeners a sequence holds without allocating; longer sequences grow their slot once.
constexpr std::size_t SEQUENCE_TWEENER_RESERVE = 16;
constexpr double INF = std::numeric_limits<double>::infinity();

template <class Slot>
void markDead(Slot& slot) {
    slot.Alive = false;
    ++slot.Generation;
}

}  // namespace

TweenManager::BusyScope::~BusyScope() {
    if (--mManager.mBusy == 0) mManager.compact();
}

TweenManager::TweenManager(World& world) : mWorld(world) {
    SetCapacity(DEFAULT_TWEEN_CAPACITY, DEFAULT_SEQUENCE_CAPACITY);
}

TweenManager::~TweenManager() = default;

// --- pools ---------------------------------------------------------------------------------

TweenManager::SequenceSlot::SequenceSlot() { Tweeners.reserve(SEQUENCE_TWEENER_RESERVE); }

void TweenManager::SetCapacity(int tweens, int sequences) {
    if (tweens > TweenCapacity()) mTweens.Grow(static_cast<std::size_t>(tweens - TweenCapacity()));
    if (sequences > SequenceCapacity()) {
        mSequences.Grow(static_cast<std::size_t>(sequences - SequenceCapacity()));
    }
}

std::uint32_t TweenManager::acquireTween() {
    const std::uint32_t index = mTweens.Acquire("tweens", 16);
    TweenSlot& slot = mTweens.Slots[index];
    const std::uint32_t generation = slot.Generation;
    slot = TweenSlot{};
    slot.Generation = generation;
    slot.Alive = true;
    return index;
}

std::uint32_t TweenManager::acquireSequence() {
    const std::uint32_t index = mSequences.Acquire("sequences", 8);
    SequenceSlot& slot = mSequences.Slots[index];
    // Field by field: assigning a fresh slot would drop the reserved tweener storage.
    slot.Alive = true;
    slot.Paused = false;
    slot.Started = false;
    slot.RealTime = false;
    slot.Loop = LoopType::Restart;
    slot.Loops = 1;
    slot.LoopIndex = 0;
    slot.Duration = 0.0f;
    slot.Position = 0.0;
    slot.LastStart = 0.0f;
    slot.Owner = nullptr;
    return index;
}

void TweenManager::freeTween(std::uint32_t index) {
    TweenSlot& slot = mTweens.Slots[index];
    if (slot.Alive) markDead(slot);
    // Drop the callables now: their captures may own resources.
    slot.Get = nullptr;
    slot.Set = nullptr;
    slot.Completed = nullptr;
    slot.Updated = nullptr;
    slot.Sequence = NONE;
    mTweens.Free.push_back(index);
}

void TweenManager::freeSequence(std::uint32_t index) {
    SequenceSlot& slot = mSequences.Slots[index];
    if (slot.Alive) markDead(slot);
    for (const Tweener& t : slot.Tweeners) {
        if (t.Tween != NONE) freeTween(t.Tween);
    }
    slot.Tweeners.clear();
    slot.Completed = nullptr;
    slot.Updated = nullptr;
    mSequences.Free.push_back(index);
}

void TweenManager::compact() {
    std::size_t kept = 0;
    for (const std::uint32_t index : mTweens.Live) {
        const TweenSlot& slot = mTweens.Slots[index];
        if (slot.Sequence != NONE) continue;  // the sequence owns it now
        if (!slot.Alive) {
            freeTween(index);
            continue;
        }
        mTweens.Live[kept++] = index;
    }
    mTweens.Live.resize(kept);
    kept = 0;
    for (const std::uint32_t index : mSequences.Live) {
        if (!mSequences.Slots[index].Alive) {
            freeSequence(index);
            continue;
        }
        mSequences.Live[kept++] = index;
    }
    mSequences.Live.resize(kept);
}

int TweenManager::ActiveTweenCount() const {
    return static_cast<int>(
        std::count_if(mTweens.Live.begin(), mTweens.Live.end(), [this](std::uint32_t i) {
            return mTweens.Slots[i].Alive && mTweens.Slots[i].Sequence == NONE;
        }));
}

int TweenManager::ActiveSequenceCount() const {
    return static_cast<int>(
        std::count_if(mSequences.Live.begin(), mSequences.Live.end(),
                      [this](std::uint32_t i) { return mSequences.Slots[i].Alive; }));
}

TweenManager::TweenSlot* TweenManager::slotOf(const Tween& handle) {
    if (handle.mIndex >= mTweens.Slots.size()) return nullptr;
    TweenSlot& slot = mTweens.Slots[handle.mIndex];
    return slot.Alive && slot.Generation == handle.mGeneration ? &slot : nullptr;
}

TweenManager::SequenceSlot* TweenManager::slotOf(const Sequence& handle) {
    if (handle.mIndex >= mSequences.Slots.size()) return nullptr;
    SequenceSlot& slot = mSequences.Slots[handle.mIndex];
    return slot.Alive && slot.Generation == handle.mGeneration ? &slot : nullptr;
}

// --- creation ------------------------------------------------------------------------------

Tween TweenManager::createTween(Kind kind, Getter get, Setter set, TweenValue to, float duration,
                                const GameObject* target) {
    const std::uint32_t index = acquireTween();
    TweenSlot& slot = mTweens.Slots[index];
    slot.Type = kind;
    slot.Get = std::move(get);
    slot.Set = std::move(set);
    slot.To = to;
    slot.Duration = finiteNonNegative(duration);
    const Tween tween(this, index, slot.Generation);
    if (target != nullptr) bindTarget(slot, *target);
    return tween;
}

void TweenManager::bindTarget(TweenSlot& slot, const GameObject& target, bool targetDestroyed) {
    slot.Target = &target;
    if (targetDestroyed || target.IsDestroyed()) {
        Log::Warning("[TweenManager] '{}' is destroyed: its new tween ends at once", target.Name());
        markDead(slot);
    }
}

Tween TweenManager::Move(Transform& transform, Vec3 to, float duration) {
    return createTween(
        Kind::Value, [t = &transform] { return ToTweenValue(t->Position()); },
        [t = &transform](const TweenValue& v) { t->SetPosition(FromTweenValue<Vec3>(v)); },
        ToTweenValue(to), duration, &transform.Owner());
}

Tween TweenManager::LocalMove(Transform& transform, Vec3 to, float duration) {
    return createTween(
        Kind::Value, [t = &transform] { return ToTweenValue(t->LocalPosition()); },
        [t = &transform](const TweenValue& v) { t->SetLocalPosition(FromTweenValue<Vec3>(v)); },
        ToTweenValue(to), duration, &transform.Owner());
}

Tween TweenManager::Scale(Transform& transform, Vec3 to, float duration) {
    return createTween(
        Kind::Value, [t = &transform] { return ToTweenValue(t->LocalScale()); },
        [t = &transform](const TweenValue& v) { t->SetLocalScale(FromTweenValue<Vec3>(v)); },
        ToTweenValue(to), duration, &transform.Owner());
}

Tween TweenManager::Scale(Transform& transform, float uniform, float duration) {
    return Scale(transform, Vec3(uniform, uniform, uniform), duration);
}

Tween TweenManager::Rotate(Transform& transform, float degrees, float duration) {
    return createTween(
        Kind::Value, [t = &transform] { return ToTweenValue(t->Rotation()); },
        [t = &transform](const TweenValue& v) { t->SetRotation(v.V[0]); }, ToTweenValue(degrees),
        duration, &transform.Owner());
}

Tween TweenManager::LocalRotate(Transform& transform, float degrees, float duration) {
    return createTween(
        Kind::Value, [t = &transform] { return ToTweenValue(t->LocalRotation()); },
        [t = &transform](const TweenValue& v) { t->SetLocalRotation(v.V[0]); },
        ToTweenValue(degrees), duration, &transform.Owner());
}

Tween TweenManager::createShake(bool planar, Transform& transform, Getter get, Setter set,
                                TweenValue strength, float duration, float vibrato,
                                float randomness, bool fadeOut) {
    Tween tween =
        createTween(Kind::Shake, std::move(get), std::move(set), {}, duration, &transform.Owner());
    mTweens.Slots[tween.mIndex].Shake = TweenShake(
        strength, finiteNonNegative(vibrato), Clamp(randomness, 0.0f, 180.0f), fadeOut, planar);
    return tween;
}

Tween TweenManager::ShakePosition(Transform& transform, float duration, Vec2 strength,
                                  float vibrato, float randomness, bool fadeOut) {
    return createShake(
        true, transform, [t = &transform] { return ToTweenValue(t->LocalPosition()); },
        [t = &transform](const TweenValue& v) { t->SetLocalPosition(FromTweenValue<Vec3>(v)); },
        ToTweenValue(strength), duration, vibrato, randomness, fadeOut);
}

Tween TweenManager::ShakePosition(Transform& transform, float duration, float strength,
                                  float vibrato, float randomness, bool fadeOut) {
    return ShakePosition(transform, duration, Vec2(strength, strength), vibrato, randomness,
                         fadeOut);
}

Tween TweenManager::ShakeRotation(Transform& transform, float duration, float strength,
                                  float vibrato, float randomness, bool fadeOut) {
    return createShake(
        false, transform, [t = &transform] { return ToTweenValue(t->LocalRotation()); },
        [t = &transform](const TweenValue& v) { t->SetLocalRotation(v.V[0]); },
        ToTweenValue(strength), duration, vibrato, randomness, fadeOut);
}

Tween TweenManager::ShakeScale(Transform& transform, float duration, float strength, float vibrato,
                               float randomness, bool fadeOut) {
    return createShake(
        true, transform, [t = &transform] { return ToTweenValue(t->LocalScale()); },
        [t = &transform](const TweenValue& v) { t->SetLocalScale(FromTweenValue<Vec3>(v)); },
        ToTweenValue(Vec2(strength, strength)), duration, vibrato, randomness, fadeOut);
}

Tween TweenManager::Path(Transform& transform, std::span<const Vec3> waypoints, float duration,
                         int resolution) {
    Tween tween = createTween(
        Kind::Path, [t = &transform] { return ToTweenValue(t->Position()); },
        [t = &transform](const TweenValue& v) { t->SetPosition(FromTweenValue<Vec3>(v)); }, {},
        duration, &transform.Owner());
    if (waypoints.empty()) {
        Log::Error("[TweenManager] a path needs at least one waypoint; the object stays put");
    }
    if (waypoints.size() > static_cast<std::size_t>(MAX_PATH_WAYPOINTS)) {
        Log::Warning(
            "[TweenManager] a path holds at most {} waypoints; {} given, the middle ones dropped",
            MAX_PATH_WAYPOINTS, waypoints.size());
    }
    mTweens.Slots[tween.mIndex].Route = TweenPath(waypoints, resolution);
    return tween;
}

Sequence TweenManager::CreateSequence() {
    const std::uint32_t index = acquireSequence();
    return Sequence(this, index, mSequences.Slots[index].Generation);
}

// --- single tweens -------------------------------------------------------------------------

double TweenManager::tweenLength(const TweenSlot& slot) {
    if (slot.Loops < 0) return slot.Duration > 0.0f ? INF : slot.Delay;
    return static_cast<double>(slot.Delay) + static_cast<double>(slot.Duration) * slot.Loops;
}

void TweenManager::startTween(TweenSlot& slot) {
    slot.Started = true;
    slot.From = slot.Get();
    slot.End = slot.To;
    if (slot.Relative) {
        for (int i = 0; i < 4; ++i) slot.End.V[i] += slot.From.V[i];
    }
    switch (slot.Type) {
        case Kind::Value:
            break;
        case Kind::Shake:
            slot.Shake.Start(slot.Duration, mWorld.GetRandom().Next());
            slot.End = slot.From;
            break;
        case Kind::Path:
            slot.Route.Start(FromTweenValue<Vec3>(slot.From));
            slot.End = ToTweenValue(slot.Route.End());
            break;
    }
}

void TweenManager::applyAt(TweenSlot& slot, double time) {
    float progress = 1.0f;
    if (slot.Duration > 0.0f) {
        const double cycles = std::max(0.0, time - slot.Delay) / slot.Duration;
        int loop = 0;
        float fraction = 1.0f;
        if (slot.Loops >= 0 && cycles >= slot.Loops) {
            loop = slot.Loops - 1;
        } else {
            loop = static_cast<int>(std::floor(cycles));
            fraction = static_cast<float>(cycles - loop);
        }
        const bool backward = slot.Loop == LoopType::Yoyo && loop % 2 == 1;
        progress = backward ? 1.0f - fraction : fraction;
    } else if (slot.Loop == LoopType::Yoyo && slot.Loops >= 0 && slot.Loops % 2 == 0) {
        progress = 0.0f;
    }
    const float eased = Evaluate(slot.Curve, progress, slot.Overshoot);
    switch (slot.Type) {
        case Kind::Value:
            slot.Set(Lerp(slot.From, slot.End, eased));
            break;
        case Kind::Shake: {
            const TweenValue offset = slot.Shake.Offset(eased);
            TweenValue v = slot.From;
            for (int i = 0; i < 4; ++i) v.V[i] += offset.V[i];
            slot.Set(v);
            break;
        }
        case Kind::Path:
            slot.Set(ToTweenValue(slot.Route.At(eased)));
            break;
    }
}

void TweenManager::advanceTween(TweenSlot& slot, float dt) {
    if (dt <= 0.0f) return;
    slot.Elapsed += dt;
    if (!slot.Started) {
        if (slot.Elapsed < slot.Delay) return;
        startTween(slot);
    }
    const double length = tweenLength(slot);
    if (slot.Elapsed >= length) {
        endTween(slot, length);
        return;
    }
    if (slot.Loops < 0) {
        // Endless: keep the clock small (whole yoyo pairs keep the direction).
        const double period = slot.Duration * (slot.Loop == LoopType::Yoyo ? 2.0 : 1.0);
        while (slot.Elapsed - slot.Delay >= period) slot.Elapsed -= period;
    }
    applyAt(slot, slot.Elapsed);
    if (slot.Alive && slot.Updated) slot.Updated();
}

void TweenManager::endTween(TweenSlot& slot, double time) {
    if (!slot.Started) startTween(slot);
    applyAt(slot, time);
    if (slot.Updated) slot.Updated();
    if (!slot.Alive) return;  // killed by its own update callback
    markDead(slot);
    // Moved out first: the callback may end this slot's storage.
    auto completed = std::move(slot.Completed);
    slot.Completed = nullptr;
    if (completed) completed();
}

void TweenManager::killTween(TweenSlot& slot, bool complete) {
    if (!slot.Alive) return;
    if (!complete) {
        markDead(slot);
        return;
    }
    if (slot.Loops < 0) slot.Loops = 1;  // an endless tween completes at its end value
    endTween(slot, tweenLength(slot));
}

// --- sequences -----------------------------------------------------------------------------

void TweenManager::addTweener(SequenceSlot& sequence, Tweener tweener) {
    sequence.Duration = std::max(sequence.Duration, tweener.Start + tweener.Duration);
    sequence.LastStart = tweener.Start;
    const auto at =
        std::upper_bound(sequence.Tweeners.begin(), sequence.Tweeners.end(), tweener.Start,
                         [](float start, const Tweener& t) { return start < t.Start; });
    sequence.Tweeners.insert(at, std::move(tweener));
}

void TweenManager::appendTween(SequenceSlot& sequence, std::uint32_t sequenceIndex,
                               const Tween& tween, float start) {
    TweenSlot* slot = slotOf(tween);
    if (slot == nullptr) {
        Log::Error("[TweenManager] a tween that has ended cannot join a sequence");
        return;
    }
    if (slot->Sequence != NONE || slot->Started || slot->Elapsed > 0.0) {
        Log::Error(
            "[TweenManager] a tween joins a sequence before it plays, and only one sequence");
        return;
    }
    if (slot->Loops < 0) {
        Log::Warning("[TweenManager] an endless tween plays one loop inside a sequence");
        slot->Loops = 1;
    }
    slot->Sequence = sequenceIndex;
    Tweener tweener;
    tweener.Start = finiteNonNegative(start);
    tweener.Duration = static_cast<float>(tweenLength(*slot));
    tweener.Tween = tween.mIndex;
    addTweener(sequence, std::move(tweener));
}

void TweenManager::advanceSequence(SequenceSlot& sequence, double& dt) {
    if (dt <= 0.0) return;
    if (!sequence.Started) {
        sequence.Started = true;
        if (sequence.Duration <= 0.0f && sequence.Loops < 0) sequence.Loops = 1;  // would never end
    }
    while (true) {
        const bool backward = sequence.Loop == LoopType::Yoyo && sequence.LoopIndex % 2 == 1;
        const double from = sequence.Position;
        const double remaining = sequence.Duration - sequence.Position;
        if (dt >= remaining) {
            dt -= remaining;
            sequence.Position = sequence.Duration;  // exact, so the loop end is never missed
        } else {
            sequence.Position += dt;
            dt = 0.0;
        }
        if (backward) {
            sweepBackward(sequence, sequence.Duration - from,
                          sequence.Duration - sequence.Position);
        } else {
            sweepForward(sequence, sequence.Position);
        }
        if (!sequence.Alive) return;
        if (sequence.Position < sequence.Duration) break;
        ++sequence.LoopIndex;
        if (sequence.Loops >= 0 && sequence.LoopIndex >= sequence.Loops) {
            if (sequence.Updated) sequence.Updated();
            if (!sequence.Alive) return;
            markDead(sequence);
            for (const Tweener& t : sequence.Tweeners) {
                if (t.Tween != NONE && mTweens.Slots[t.Tween].Alive) {
                    markDead(mTweens.Slots[t.Tween]);
                }
            }
            auto completed = std::move(sequence.Completed);
            sequence.Completed = nullptr;
            if (completed) completed();
            return;
        }
        // Endless: the parity of the loop count is all that matters.
        if (sequence.Loops < 0 && sequence.LoopIndex >= 2) sequence.LoopIndex -= 2;
        sequence.Position = 0.0;
        for (Tweener& t : sequence.Tweeners) t.Done = false;
        if (sequence.Loop == LoopType::Restart) rewind(sequence);
        if (!sequence.Alive || dt <= 0.0) break;
    }
    if (sequence.Alive && sequence.Updated) sequence.Updated();
}

void TweenManager::sweepForward(SequenceSlot& sequence, double to) {
    // In chunks that end at the next event (a tween's end or a callback) so that everything
    // crossed in one frame happens in timeline order; each chunk ends at least one tweener.
    while (true) {
        double until = to;
        for (const Tweener& t : sequence.Tweeners) {
            if (t.Start > to) break;
            if (!t.Done) {
                until = std::min<double>(until, t.Tween == NONE ? t.Start : t.Start + t.Duration);
            }
        }
        for (Tweener& t : sequence.Tweeners) {
            if (t.Start > until) break;
            if (t.Done || t.Tween == NONE) continue;
            TweenSlot& tween = mTweens.Slots[t.Tween];
            const bool ends = until >= t.Start + t.Duration;
            if (!tween.Alive) {
                t.Done = ends;
                continue;
            }
            const double local = ends ? t.Duration : until - t.Start;
            if (!tween.Started) {
                if (local < tween.Delay) continue;  // it reads its start value when its delay ends
                startTween(tween);
            }
            applyAt(tween, local);
            if (tween.Alive && tween.Updated) tween.Updated();
            if (ends) {
                t.Done = true;
                if (tween.Alive && tween.Completed) tween.Completed();
            }
            if (!sequence.Alive) return;
        }
        for (Tweener& t : sequence.Tweeners) {
            if (t.Start > until) break;
            if (t.Done || t.Tween != NONE) continue;
            t.Done = true;
            if (t.Callback) t.Callback();
            if (!sequence.Alive) return;
        }
        if (until >= to) return;
    }
}

void TweenManager::sweepBackward(SequenceSlot& sequence, double from, double to) {
    for (std::size_t i = sequence.Tweeners.size(); i-- > 0;) {
        const Tweener& t = sequence.Tweeners[i];
        if (t.Tween == NONE || t.Start > from || t.Start + t.Duration < to) continue;
        TweenSlot& tween = mTweens.Slots[t.Tween];
        if (!tween.Alive || !tween.Started) continue;
        applyAt(tween, std::clamp(to - t.Start, 0.0, static_cast<double>(t.Duration)));
        if (tween.Alive && tween.Updated) tween.Updated();
        if (!sequence.Alive) return;
    }
}

void TweenManager::rewind(SequenceSlot& sequence) {
    // Latest first, so where two tweens drive one value the earliest start value wins.
    for (std::size_t i = sequence.Tweeners.size(); i-- > 0;) {
        const Tweener& t = sequence.Tweeners[i];
        if (t.Tween == NONE) continue;
        TweenSlot& tween = mTweens.Slots[t.Tween];
        if (!tween.Alive || !tween.Started) continue;
        applyAt(tween, 0.0);
        if (!sequence.Alive) return;
    }
}

void TweenManager::killSequence(SequenceSlot& sequence, bool complete) {
    if (!sequence.Alive) return;
    if (complete) {
        if (sequence.Loops < 0) sequence.Loops = sequence.LoopIndex + 1;
        double all = INF;
        advanceSequence(sequence, all);
        if (!sequence.Alive) return;
    }
    markDead(sequence);
    for (const Tweener& t : sequence.Tweeners) {
        if (t.Tween != NONE && mTweens.Slots[t.Tween].Alive) markDead(mTweens.Slots[t.Tween]);
    }
}

// --- lifetime and frames -------------------------------------------------------------------

int TweenManager::killMatching(const void* identity, bool complete) {
    if (identity == nullptr) return 0;
    BusyScope busy(*this);
    int killed = 0;
    const std::size_t tweens = mTweens.Live.size();
    for (std::size_t i = 0; i < tweens; ++i) {
        TweenSlot& slot = mTweens.Slots[mTweens.Live[i]];
        if (slot.Alive && slot.Sequence == NONE &&
            (slot.Owner == identity || slot.Target == identity)) {
            killTween(slot, complete);
            ++killed;
        }
    }
    const std::size_t sequences = mSequences.Live.size();
    for (std::size_t i = 0; i < sequences; ++i) {
        SequenceSlot& sequence = mSequences.Slots[mSequences.Live[i]];
        if (!sequence.Alive) continue;
        if (sequence.Owner == identity) {
            killSequence(sequence, complete);
            ++killed;
            continue;
        }
        for (std::size_t k = 0; k < sequence.Tweeners.size();
             ++k) {  // completion callbacks may add
            const std::uint32_t tween = sequence.Tweeners[k].Tween;
            if (tween == NONE) continue;
            TweenSlot& slot = mTweens.Slots[tween];
            if (slot.Alive && (slot.Owner == identity || slot.Target == identity)) {
                killTween(slot, complete);
                ++killed;
            }
        }
    }
    return killed;
}

int TweenManager::KillTweens(const Component& identity, bool complete) {
    return killMatching(&identity, complete);
}

int TweenManager::KillTweens(const GameObject& identity, bool complete) {
    return killMatching(&identity, complete);
}

int TweenManager::KillTweens(const Transform& transform, bool complete) {
    return killMatching(&transform.Owner(), complete);
}

void TweenManager::OnDestroyed(const void* identity) {
    if (mTweens.Live.empty() && mSequences.Live.empty()) return;
    killMatching(identity, false);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    BusyScope busy(*this);
    // Only what exists now: tweens created by callbacks below start next frame.
    const std::size_t tweens = mTweens.Live.size();
    for (std::size_t i = 0; i < tweens; ++i) {
        TweenSlot& slot = mTweens.Slots[mTweens.Live[i]];
        if (!slot.Alive || slot.Paused || slot.Sequence != NONE) continue;
        advanceTween(slot, slot.RealTime ? unscaledDeltaTime : deltaTime);
    }
    const std::size_t sequences = mSequences.Live.size();
    for (std::size_t i = 0; i < sequences; ++i) {
        SequenceSlot& sequence = mSequences.Slots[mSequences.Live[i]];
        if (!sequence.Alive || sequence.Paused) continue;
        double dt = sequence.RealTime ? unscaledDeltaTime : deltaTime;
        advanceSequence(sequence, dt);
    }
}

void TweenManager::Clear() {
    BusyScope busy(*this);
    for (const std::uint32_t index : mTweens.Live) {
        if (mTweens.Slots[index].Alive) markDead(mTweens.Slots[index]);
    }
    for (const std::uint32_t index : mSequences.Live) {
        if (mSequences.Slots[index].Alive) killSequence(mSequences.Slots[index], false);
    }
}

}  // namespace engine
