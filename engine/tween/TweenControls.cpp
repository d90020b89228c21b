/*
 * Implements the controls that tween and sequence handles share as one template over both slot
 * types. Each call first resolves the handle through slot(), and a null result turns setters into
 * no-ops and queries into false or 0. The setters only store values in the slot, which the
 * manager's next Update acts on; Kill takes effect at once.
 */
#include "engine/tween/TweenControls.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <type_traits>

namespace engine {

template <class Handle>
Handle& TweenControls<Handle>::SetLoops(int loops, LoopType type) {
    if (auto* slot = this->slot()) {
        // For example -5 is stored as -1, and 0 as 1.
        slot->Loops = loops < 0 ? -1 : std::max(1, loops);
        slot->Loop = type;
    }
    return self();
}

template <class Handle>
Handle& TweenControls<Handle>::SetRealTime(bool realTime) {
    if (auto* slot = this->slot()) slot->RealTime = realTime;
    return self();
}

template <class Handle>
Handle& TweenControls<Handle>::SetOwner(const Component& owner) {
    // Only the address is kept; killMatching later compares it with the identity it is given.
    if (auto* slot = this->slot()) slot->Owner = &owner;
    return self();
}

template <class Handle>
Handle& TweenControls<Handle>::SetOwner(const GameObject& owner) {
    if (auto* slot = this->slot()) slot->Owner = &owner;
    return self();
}

template <class Handle>
Handle& TweenControls<Handle>::OnComplete(std::function<void()> callback) {
    if (auto* slot = this->slot()) slot->Completed = std::move(callback);
    return self();
}

template <class Handle>
Handle& TweenControls<Handle>::OnUpdate(std::function<void()> callback) {
    if (auto* slot = this->slot()) slot->Updated = std::move(callback);
    return self();
}

template <class Handle>
void TweenControls<Handle>::Kill(bool complete) {
    auto* slot = this->slot();
    if (slot == nullptr) return;
    // Completion callbacks may kill further tweens; this outer scope delays the freeing of slots,
    // so the callable being run is not destroyed under itself.
    TweenManager::BusyScope busy(*mManager);
    if constexpr (std::is_same_v<Handle, Tween>) {
        mManager->killTween(*slot, complete);
    } else {
        mManager->killSequence(*slot, complete);
    }
}

template <class Handle>
void TweenControls<Handle>::Pause() {
    if (auto* slot = this->slot()) slot->Paused = true;
}

template <class Handle>
void TweenControls<Handle>::Play() {
    if (auto* slot = this->slot()) slot->Paused = false;
}

template <class Handle>
bool TweenControls<Handle>::IsActive() const {
    return slot() != nullptr;
}

template <class Handle>
bool TweenControls<Handle>::IsPlaying() const {
    const auto* slot = this->slot();
    return slot != nullptr && !slot->Paused;
}

template <class Handle>
float TweenControls<Handle>::Duration() const {
    const auto* slot = this->slot();
    return slot != nullptr ? slot->Duration : 0.0f;
}

// The member bodies live in this source file, so both handle types must be instantiated here for
// other files to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
