/*
 * Creates tweens and sequences in two slot pools, advances them in Update and returns ended ones
 * for reuse. The shortcuts wrap a transform in a getter and a setter and go through createTween,
 * which fills a slot and returns its index and generation as the handle. Ending marks a slot dead
 * but leaves it in its Live list until the outermost BusyScope closes and compact frees it, so
 * callbacks may create, kill or append while a loop runs. A tween added to a sequence leaves the
 * Live list in the same way and is freed together with that sequence.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Scopes nest: a Kill inside a callback during Update takes mBusy from 1 to 2 and back to 1, which
// frees nothing. Only the drop to 0 compacts, when no loop of the manager is still walking the
// Live lists.
TweenManager::BusyScope::~BusyScope() {
    if (--mManager.mBusy == 0) mManager.compact();
}

TweenManager::TweenManager(World& world) : mWorld(world) {
    SetCapacity(DEFAULT_TWEEN_CAPACITY, DEFAULT_SEQUENCE_CAPACITY);
}

TweenManager::~TweenManager() = default;

Random& TweenManager::random() { return mWorld.GetRandom(); }

// --- pools ---------------------------------------------------------------------------------

void TweenManager::SetCapacity(int tweens, int sequences) {
    // Grow takes the number of slots to add: asking for 100 with 64 present adds 36, and asking
    // for fewer than present does nothing.
    if (tweens > TweenCapacity()) mTweens.Grow(static_cast<std::size_t>(tweens - TweenCapacity()));
    if (sequences > SequenceCapacity()) {
        mSequences.Grow(static_cast<std::size_t>(sequences - SequenceCapacity()));
    }
}

std::uint32_t TweenManager::acquireTween() {
    const std::uint32_t index = mTweens.Acquire("tweens", 16);
    TweenSlot& slot = mTweens.Slots[index];
    // The generation must survive the reset below, because it is what tells handles of the slot's
    // earlier tweens from the new one.
    const std::uint32_t generation = slot.Generation;
    slot = TweenSlot{};
    slot.Generation = generation;
    slot.Alive = true;
    return index;
}

// The tweeners and callbacks are not reset here, as freeSequence has already cleared them. A field
// added to SequenceSlot needs its own reset below, or it keeps the value of the previous sequence.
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
    // A tween freed along with its sequence can still be alive here; marking it dead makes its
    // handles inactive.
    if (slot.Alive) slot.MarkDead();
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
    if (slot.Alive) slot.MarkDead();
    // The sequence's tweens are no longer in the tween Live list, so this is where they get back
    // to the free list. Entries without a tween hold NONE.
    for (const SequenceSlot::Tweener& t : slot.Tweeners) {
        if (t.Tween != NONE) freeTween(t.Tween);
    }
    slot.Tweeners.clear();
    slot.Completed = nullptr;
    slot.Updated = nullptr;
    mSequences.Free.push_back(index);
}

// Frees dead slots and closes the gaps in place, keeping the survivors in order: with 7 dead, a
// Live list of 4, 7, 9 becomes 4, 9. Tweens must be handled before sequences: freeSequence resets
// the Sequence field of its tweens to NONE, so in the other order one still listed in Live would
// look like a dead free-standing tween and be freed twice.
void TweenManager::compact() {
    std::size_t kept = 0;
    for (const std::uint32_t index : mTweens.Live) {
        const TweenSlot& slot = mTweens.Slots[index];
        // Tested before Alive, since a dead tween inside a sequence must wait for freeSequence
        // too.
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

// Live can still hold dead tweens and ones that have joined a sequence until the next compact, so
// its size alone would count too many.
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

// Alive rejects a slot that has ended but is not yet reused, and the generation rejects one that
// now holds another tween.
TweenSlot* TweenManager::slotOf(const Tween& handle) {
    if (handle.mIndex >= mTweens.Slots.size()) return nullptr;
    TweenSlot& slot = mTweens.Slots[handle.mIndex];
    return slot.Alive && slot.Generation == handle.mGeneration ? &slot : nullptr;
}

SequenceSlot* TweenManager::slotOf(const Sequence& handle) {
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
    // If the target is already destroyed this marks the slot dead, and the caller gets a handle
    // that is inactive from the start, on which chained setters do nothing.
    if (target != nullptr) bindTarget(slot, *target);
    return tween;
}

// targetDestroyed covers a component that is destroyed while its object is not, which
// target.IsDestroyed() would not show. The dead slot stays in Live until the next outermost
// BusyScope closes.
void TweenManager::bindTarget(TweenSlot& slot, const GameObject& target, bool targetDestroyed) {
    slot.Target = &target;
    if (targetDestroyed || target.IsDestroyed()) {
        Log::Warning("[TweenManager] '{}' is destroyed: its new tween ends at once", target.Name());
        slot.MarkDead();
    }
}

// The callables hold a plain pointer to the transform. Binding the tween to the owning object is
// what ends it when that object is destroyed, before the pointer could be used again.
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

// An angle is a single number, so only the first component of the value is used.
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

// The end value stays empty because the motion comes from the TweenShake. Randomness is limited to
// 0 to 180 degrees, so 270 counts as 180, and a negative or non-finite vibrato counts as 0.
Tween TweenManager::createShake(bool planar, Transform& transform, Getter get, Setter set,
                                TweenValue strength, float duration, float vibrato,
                                float randomness, bool fadeOut) {
    Tween tween =
        createTween(Kind::Shake, std::move(get), std::move(set), {}, duration, &transform.Owner());
    // Indexed directly, not through slotOf, which returns null if the target was already
    // destroyed. The slot still belongs to this tween, as nothing is freed before a BusyScope
    // closes.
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
    // Not planar: the strength is one angle, not an x and y pair.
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
    // Only logged: the tween is still created with its full duration, so the caller's handle and
    // callbacks work as usual.
    if (waypoints.empty()) {
        Log::Error("[TweenManager] a path needs at least one waypoint; the object stays put");
    }
    if (waypoints.size() > static_cast<std::size_t>(MAX_PATH_WAYPOINTS)) {
        Log::Warning(
            "[TweenManager] a path holds at most {} waypoints; {} given, the middle ones dropped",
            MAX_PATH_WAYPOINTS, waypoints.size());
    }
    // The route is stored after creation and supplies the end point, which is why createTween was
    // given an empty end value.
    mTweens.Slots[tween.mIndex].Route = TweenPath(waypoints, resolution);
    return tween;
}

Sequence TweenManager::CreateSequence() {
    const std::uint32_t index = acquireSequence();
    return Sequence(this, index, mSequences.Slots[index].Generation);
}

// --- sequences -----------------------------------------------------------------------------

void TweenManager::appendTween(SequenceSlot& sequence, std::uint32_t sequenceIndex,
                               const Tween& tween, float start) {
    TweenSlot* slot = slotOf(tween);
    if (slot == nullptr) {
        Log::Error("[TweenManager] a tween that has ended cannot join a sequence");
        return;
    }
    // A tween with time already on its clock is refused even when it is not yet marked as started.
    if (slot->Sequence != NONE || slot->Started || slot->Elapsed > 0.0) {
        Log::Error(
            "[TweenManager] a tween joins a sequence before it plays, and only one sequence");
        return;
    }
    // An endless tween has no finite length to place on the timeline, so the loop count must be
    // corrected before Length is read below.
    if (slot->Loops < 0) {
        Log::Warning("[TweenManager] an endless tween plays one loop inside a sequence");
        slot->Loops = 1;
    }
    // From here on Update skips the tween in its own loop, and the next compact hands the slot
    // over to the sequence.
    slot->Sequence = sequenceIndex;
    SequenceSlot::Tweener tweener;
    tweener.Start = finiteNonNegative(start);
    // The length is taken once, at this moment; loops or duration changed on the tween later would
    // not move the entry on the timeline.
    tweener.Duration = static_cast<float>(slot->Length());
    tweener.Tween = tween.mIndex;
    sequence.Add(std::move(tweener));
}

// --- lifetime and frames -------------------------------------------------------------------

int TweenManager::killMatching(const void* identity, bool complete) {
    // A null identity would otherwise match every sequence that has no owner.
    if (identity == nullptr) return 0;
    BusyScope busy(*this);
    int killed = 0;
    // The count is fixed up front and Live is read by index, because completion callbacks may add
    // tweens and reallocate the list. What they add is not examined.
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
            // An owned sequence counts as one, however many tweens it holds: a match on a sequence
            // of three adds 1, not 3.
            ++killed;
            continue;
        }
        for (std::size_t k = 0; k < sequence.Tweeners.size();
             ++k) {  // completion callbacks may add
            // The sequence belongs to someone else, so just its matching tweens are killed, each
            // counted separately. The BusyScope keeps Tweeners from being cleared if a callback
            // kills the sequence meanwhile.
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

// The shortcuts register the owning object as target, so the address of the transform itself would
// match none of their tweens. Tweens and sequences owned by that object are killed as well.
int TweenManager::KillTweens(const Transform& transform, bool complete) {
    return killMatching(&transform.Owner(), complete);
}

// The identity is only compared as an address and never read through, so it may be partly torn
// down already. The early return spares the scan when nothing is playing.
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
        // A tween that joined a sequence can still be listed here until the next compact; without
        // the Sequence test it would advance twice in one frame.
        if (!slot.Alive || slot.Paused || slot.Sequence != NONE) continue;
        slot.Advance(slot.RealTime ? unscaledDeltaTime : deltaTime, random());
    }
    // Counted after the tween loop, so a sequence created by a tween's callback above already
    // advances in this frame, while one created by a sequence's callback waits for the next.
    const std::size_t sequences = mSequences.Live.size();
    for (std::size_t i = 0; i < sequences; ++i) {
        SequenceSlot& sequence = mSequences.Slots[mSequences.Live[i]];
        if (!sequence.Alive || sequence.Paused) continue;
        // The sequence's own clock setting decides for all its tweens: with a game time of 0 and a
        // real time of 0.016, a real-time sequence moves on by 0.016.
        double dt = sequence.RealTime ? unscaledDeltaTime : deltaTime;
        sequence.Advance(dt, mTweens.Slots, random());
    }
}

// Slots are only marked dead here, and go back to the pools when the outermost scope closes, so
// the capacity stays as it was. No callbacks run, so Live cannot grow and a plain range loop will
// do.
void TweenManager::Clear() {
    BusyScope busy(*this);
    for (const std::uint32_t index : mTweens.Live) {
        if (mTweens.Slots[index].Alive) mTweens.Slots[index].MarkDead();
    }
    for (const std::uint32_t index : mSequences.Live) {
        if (mSequences.Slots[index].Alive) killSequence(mSequences.Slots[index], false);
    }
}

}  // namespace engine
