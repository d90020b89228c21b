#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

// Every call finds the live slot or does nothing: stale and empty handles are harmless.
auto Sequence::slot() const { return mManager != nullptr ? mManager->sequenceSlot(*this) : nullptr; }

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
    if (editable(slot)) slot->Duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* slot = this->slot();
    if (!editable(slot)) return *this;
    seconds = std::max(0.0f, seconds);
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
    TweenManager::Tweener tweener;
    tweener.Start = std::max(0.0f, at);
    tweener.Callback = std::move(callback);
    mManager->addTweener(*slot, std::move(tweener));
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    if (auto* slot = this->slot()) {
        slot->Loops = loops < 0 ? -1 : std::max(1, loops);
        slot->Loop = type;
    }
    return *this;
}

Sequence& Sequence::SetRealTime(bool realTime) {
    if (auto* slot = this->slot()) slot->RealTime = realTime;
    return *this;
}

Sequence& Sequence::SetOwner(const Component& owner) {
    if (auto* slot = this->slot()) slot->Owner = &owner;
    return *this;
}

Sequence& Sequence::SetOwner(const GameObject& owner) {
    if (auto* slot = this->slot()) slot->Owner = &owner;
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    if (auto* slot = this->slot()) slot->Completed = std::move(callback);
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    if (auto* slot = this->slot()) slot->Updated = std::move(callback);
    return *this;
}

void Sequence::Kill(bool complete) {
    auto* slot = this->slot();
    if (slot == nullptr) return;
    TweenManager::BusyScope busy(*mManager);
    mManager->killSequence(*slot, complete);
}

void Sequence::Pause() {
    if (auto* slot = this->slot()) slot->Paused = true;
}

void Sequence::Play() {
    if (auto* slot = this->slot()) slot->Paused = false;
}

bool Sequence::IsActive() const { return slot() != nullptr; }

bool Sequence::IsPlaying() const {
    const auto* slot = this->slot();
    return slot != nullptr && !slot->Paused;
}

float Sequence::Duration() const {
    const auto* slot = this->slot();
    return slot != nullptr ? slot->Duration : 0.0f;
}

}  // namespace engine
