/*
 * Empties the click event of the Button on the same object, if there is one.
 */
#include "src/ui/NoAdsBtnController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace vellmoor::ui {

void NoAdsBtnController::Awake() {
    if (auto* button = Owner().GetComponent<engine::Button>()) button->OnClickEvent.Clear();
}

}  // namespace vellmoor::ui
