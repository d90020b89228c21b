/*
 * Toggles a debug ads panel: Awake hides it with its own object, and a click reactivates only the
 * panel.
 */
#include "src/diagnostics/CanvasDebugPanel.h"

#include "engine/core/GameObject.h"

namespace vellmoor {

void CanvasDebugPanel::Awake() {
    if (AdsPanel != nullptr) AdsPanel->SetActive(false);
    Owner().SetActive(false);
}

void CanvasDebugPanel::OnDebugClicked() {
    if (AdsPanel != nullptr) AdsPanel->SetActive(true);
}

}  // namespace vellmoor
