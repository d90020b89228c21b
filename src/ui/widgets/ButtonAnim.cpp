/*
 * Both pointer handlers go through one tween slot, and the button they check is looked up once in
 * Awake; without a button neither does anything.
 */
#include "src/ui/widgets/ButtonAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace vellmoor::ui {

void ButtonAnim::Awake() {
    targetBtn = Owner().GetComponent<engine::Button>();
    if (targetTransform == nullptr) targetTransform = &GetTransform();
}

void ButtonAnim::OnPointerDown(const engine::PointerEventData&) {
    if (targetBtn != nullptr && targetBtn->IsInteractable()) scaleTo(pointerDownSizeScale);
}

void ButtonAnim::OnPointerUp(const engine::PointerEventData&) {
    if (targetBtn != nullptr && targetBtn->IsInteractable()) scaleTo(1.0f);
}

void ButtonAnim::scaleTo(float scale) {
    // A release within 0.05 s of the press would otherwise leave two tweens writing the same
    // scale.
    seq.Kill();
    seq = GetWorld().Tweens().Scale(*targetTransform, scale, PRESS_SECS).SetEase(engine::Ease::InOutSine);
    seq.SetOwner(*this);
}

}  // namespace vellmoor::ui
