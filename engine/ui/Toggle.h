// An on/off switch: a click while interactable flips it. OnValueChangedEvent fires with the new
// state whenever it changes (by a click or SetIsOn; SetIsOnWithoutNotify stays silent). The
// checkmark graphic, if any, is shown exactly while the toggle is on.
#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/core/Event.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChangedEvent;

    bool IsOn() const { return mIsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* Checkmark() const { return mCheckmark.Get(); }
    void SetCheckmark(Graphic* checkmark);

    void OnPointerClick(const PointerEventData& event) override;
    void Awake() override { showCheckmark(); }

private:
    void showCheckmark() const;

    ComponentRef<Graphic> mCheckmark;
    bool mIsOn = false;
};

}  // namespace engine
