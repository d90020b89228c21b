/*
 * Forwards each pointer press to the class-level PlaySound, so the component needs no controller
 * reference.
 */
#include "src/ui/widgets/SoundClickOnBtn.h"

#include "src/ui/widgets/SoundsController.h"

namespace vellmoor::ui {

void SoundClickOnBtn::OnPointerDown(const engine::PointerEventData&) {
    SoundsController::PlaySound(SoundsController::SoundTypes::Click);
}

}  // namespace vellmoor::ui
