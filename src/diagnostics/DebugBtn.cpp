/*
 * Deactivates the object it sits on during Awake, keeping no state.
 */
#include "src/diagnostics/DebugBtn.h"

#include "engine/core/GameObject.h"

namespace vellmoor {

void DebugBtn::Awake() { Owner().SetActive(false); }

}  // namespace vellmoor
