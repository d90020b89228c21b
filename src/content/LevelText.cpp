#include "src/content/LevelText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor {

void LevelText::Awake() {
    mLabel = Owner().GetComponent<engine::Text>();
    auto& changed = GlobalGameData::OnLevelChangedEvent();
    changed.Remove(this, &LevelText::onLevelChanged);
    changed.Add(this, &LevelText::onLevelChanged);
    onLevelChanged(GlobalGameData::Level());
}

void LevelText::OnDestroy() { GlobalGameData::OnLevelChangedEvent().RemoveAll(this); }

void LevelText::onLevelChanged(int level) {
    if (mLabel != nullptr) mLabel->SetText(LocalizationManager::GetLocaFormat(LEVEL_KEY, {std::int64_t{level}}));
}

}  // namespace vellmoor
