// An on/off switch made of two buttons: OnBtn shows while the value is on and turns it off,
// OffBtn shows while it is off and turns it on; a press raises OnValueChangedEvent with the new
// value. SetValue changes the value without an event. A deactivated switch ignores presses (its
// buttons are not interactable) and keeps its display as it was.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

namespace vellmoor::ui {

class ToggleBtn final : public engine::Component {
public:
    engine::Event<bool> OnValueChangedEvent;
    engine::Button* OnBtn = nullptr;
    engine::Button* OffBtn = nullptr;

    bool IsOn() const { return mIsOn; }
    void SetValue(bool val);
    void Deactivate(bool deactivate);

    void Awake() override;
    void OnDestroy() override;

private:
    void onOnClick();
    void onOffClick();
    void updateDisplay();

    bool mIsOn = false;
    bool mIsDeactivated = false;
};

}  // namespace vellmoor::ui
