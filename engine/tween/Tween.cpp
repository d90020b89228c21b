#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

// Every call finds the live slot or does nothing: stale and empty handles are harmless.
auto Tween::slot() const { return mManager != nullptr ? mManager->tweenSlot(*this) : nullptr; }

Tween& Tween::SetEase(Ease ease, float overshoot) {
    auto* slot = this->slot();
    if (slot != nullptr) {
        slot->Curve = ease;
        slot->Overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    auto* slot = this->slot();
    if (slot != nullptr) {
        slot->Loops = loops < 0 ? -1 : std::max(1, loops);
        slot->Loop = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Relative = relative;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    auto* slot = this->slot();
    if (slot != nullptr) slot->RealTime = realTime;
    return *this;
}

Tween& Tween::SetOwner(const Component& owner) {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Owner = &owner;
    return *this;
}

Tween& Tween::SetOwner(const GameObject& owner) {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Owner = &owner;
    return *this;
}

Tween& Tween::SetTarget(const GameObject& target) {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Target = &target;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Completed = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Updated = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    auto* slot = this->slot();
    if (slot == nullptr) return;
    TweenManager::BusyScope busy(*mManager);
    mManager->killTween(*slot, complete);
}

void Tween::Pause() {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Paused = true;
}

void Tween::Play() {
    auto* slot = this->slot();
    if (slot != nullptr) slot->Paused = false;
}

bool Tween::IsActive() const { return mManager != nullptr && mManager->tweenSlot(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const auto* slot = this->slot();
    return slot != nullptr && !slot->Paused;
}

float Tween::Duration() const {
    const auto* slot = this->slot();
    return slot != nullptr ? slot->Duration : 0.0f;
}

}  // namespace engine
