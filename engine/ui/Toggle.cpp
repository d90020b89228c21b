/*
 * Keeps the on/off state and its checkmark in step; clicks go through SetIsOn, which ignores a
 * state already held.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == mIsOn) return;
    // State and checkmark change first, so a listener that reads them sees the new state.
    SetIsOnWithoutNotify(on);
    OnValueChangedEvent.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    mIsOn = on;
    showCheckmark();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    mCheckmark = checkmark;
    showCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!mIsOn);
}

void Toggle::showCheckmark() const {
    if (Graphic* checkmark = mCheckmark.Get()) checkmark->SetEnabled(mIsOn);
}

}  // namespace engine
