/*
 * Builds a sequence's timeline through its handle. Each call looks up the pooled slot, does
 * nothing if there is none or it has started, and otherwise places a tweener or shifts times,
 * returning the handle for chaining. The slot's Duration and LastStart carry the state between
 * calls: Append places at the first, Join at the second.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A started sequence keeps its layout: changing it under a running playhead would skip or
// replay tweeners.
template <class Slot>
bool editable(const Slot* slot) {
    if (slot == nullptr) return false;
    if (slot->Started) {
        Log::Error("[TweenManager] a sequence cannot change once it has started");
        return false;
    }
    return true;
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    auto* slot = this->slot();
    if (editable(slot)) mManager->appendTween(*slot, mIndex, tween, slot->Duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    auto* slot = this->slot();
    if (editable(slot)) mManager->appendTween(*slot, mIndex, tween, slot->LastStart);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    auto* slot = this->slot();
    if (editable(slot)) mManager->appendTween(*slot, mIndex, tween, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* slot = this->slot();
    // LastStart stays put, so a Join after an interval still uses the start of the last tweener.
    if (editable(slot)) slot->Duration += TweenManager::finiteNonNegative(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* slot = this->slot();
    if (!editable(slot)) return *this;
    seconds = TweenManager::finiteNonNegative(seconds);
    // Shifting all starts equally keeps their sorted order. Prepending 1 second turns starts 0 and
    // 2 into 1 and 3, and LastStart moves along so Join still hits the same step.
    for (auto& t : slot->Tweeners) t.Start += seconds;
    slot->Duration += seconds;
    slot->LastStart += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto* slot = this->slot();
    if (!editable(slot)) return *this;
    return InsertCallback(slot->Duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    auto* slot = this->slot();
    if (!editable(slot)) return *this;
    SequenceSlot::Tweener tweener;
    tweener.Start = TweenManager::finiteNonNegative(at);
    tweener.Callback = std::move(callback);
    // Tween stays NONE, which marks the entry as a callback. Add also sets LastStart, so a
    // following Join starts at the callback's time.
    slot->Add(std::move(tweener));
    return *this;
}

}  // namespace engine
