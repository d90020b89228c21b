/*
 * Looks up needKey once on waking and writes the result to the object's label; without a label
 * nothing happens.
 */
#include "src/content/LocaHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/content/LocalizationManager.h"

namespace vellmoor::content {

void LocaHelper::Awake() {
    if (needKey.empty()) return;
    if (auto* label = Owner().GetComponent<engine::Text>()) label->SetText(LocalizationManager::GetLoca(needKey));
}

}  // namespace vellmoor::content
