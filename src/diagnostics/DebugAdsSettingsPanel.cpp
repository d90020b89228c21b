/*
 * Hides the panel's own object on OK, storing no choice.
 */
#include "src/diagnostics/DebugAdsSettingsPanel.h"

#include "engine/core/GameObject.h"

namespace vellmoor {

void DebugAdsSettingsPanel::OnOkClicked() { Owner().SetActive(false); }

}  // namespace vellmoor
