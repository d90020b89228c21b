/*
 * Climbs from its own object to the topmost ancestor and marks that root to survive scene loads.
 */
#include "src/diagnostics/ReporterManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellmoor::diagnostics {

void ReporterManager::Awake() {
    engine::GameObject* root = &Owner();
    while (root->Parent() != nullptr) root = root->Parent();
    GetWorld().DontDestroyOnLoad(*root);
}

}  // namespace vellmoor::diagnostics
