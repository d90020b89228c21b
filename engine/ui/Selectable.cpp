/*
 * Tracks whether a control is pressed and writes the matching tint to its target graphic. Pointer
 * events and enabling or disabling change the state, and each frame's late update applies the tint
 * again. The disabled colour takes precedence over the pressed one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    mInteractable = interactable;
    // Dropping the press keeps the control from showing as pressed when it becomes interactable
    // again.
    if (!interactable) mPressed = false;
    applyTint();
}

bool Selectable::IsInteractable() const {
    return mInteractable && IsActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(Owner());
}

Graphic* Selectable::TargetGraphic() const {
    // Only a graphic of this object or one set explicitly: a child's graphic is not guessed.
    Graphic* target = mTarget.Get();
    return target != nullptr ? target : Owner().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    mPressed = true;
    applyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Unlike a press, a release is taken even when the control is not interactable, so the flag
    // cannot stay set.
    mPressed = false;
    applyTint();
}

void Selectable::OnEnable() { applyTint(); }

void Selectable::OnDisable() {
    mPressed = false;
    applyTint();
}

void Selectable::LateUpdate() { applyTint(); }

void Selectable::applyTint() const {
    Graphic* target = TargetGraphic();
    if (target == nullptr) return;
    if (!IsInteractable()) {
        target->SetStateTint(mColors.Disabled);
    } else {
        target->SetStateTint(mPressed ? mColors.Pressed : mColors.Normal);
    }
}

}  // namespace engine
