/*
 * Keeps one boolean and shows the button that matches it; a press flips the value, while
 * SetValue() sets it silently.
 */
#include "src/ui/ToggleBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace vellmoor::ui {

void ToggleBtn::Awake() {
    if (OnBtn != nullptr) OnBtn->OnClickEvent.Add(this, &ToggleBtn::onOnClick);
    if (OffBtn != nullptr) OffBtn->OnClickEvent.Add(this, &ToggleBtn::onOffClick);
    updateDisplay();
}

void ToggleBtn::OnDestroy() {
    for (engine::Button* button : {OnBtn, OffBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
}

void ToggleBtn::SetValue(bool val) {
    mIsOn = val;
    updateDisplay();
}

void ToggleBtn::Deactivate(bool deactivate) {
    mIsDeactivated = deactivate;
    for (engine::Button* button : {OnBtn, OffBtn}) {
        if (button != nullptr) button->SetInteractable(!deactivate);
    }
}

void ToggleBtn::updateDisplay() {
    // While deactivated, SetValue() still stores the value but the visible button does not change.
    if (mIsDeactivated) return;
    if (OnBtn != nullptr) OnBtn->Owner().SetActive(mIsOn);
    if (OffBtn != nullptr) OffBtn->Owner().SetActive(!mIsOn);
}

void ToggleBtn::onOnClick() {
    mIsOn = false;
    updateDisplay();
    // Raised last, so a listener that reads IsOn() or the buttons sees the new state.
    OnValueChangedEvent.Invoke(mIsOn);
}

void ToggleBtn::onOffClick() {
    mIsOn = true;
    updateDisplay();
    OnValueChangedEvent.Invoke(mIsOn);
}

}  // namespace vellmoor::ui
