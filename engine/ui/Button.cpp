/*
 * Turns a pointer click into OnClickEvent, dropping it while IsInteractable is false.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClickEvent.Invoke();
}

}  // namespace engine
