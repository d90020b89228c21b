/*
 * Keeps a text label in step with the game's level: Awake subscribes to the level event and fills
 * the label, and OnDestroy unsubscribes.
 */
#include "src/content/LevelText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::content {

void LevelText::Awake() {
    mLabel = Owner().GetComponent<engine::Text>();
    auto& changed = state::GlobalGameData::OnLevelChangedEvent();
    // Removed before being added, so a repeated Awake leaves a single subscription.
    changed.Remove(this, &LevelText::onLevelChanged);
    changed.Add(this, &LevelText::onLevelChanged);
    // Shows the present level at once, without waiting for the next change.
    onLevelChanged(state::GlobalGameData::Level());
}

void LevelText::OnDestroy() { state::GlobalGameData::OnLevelChangedEvent().RemoveAll(this); }

void LevelText::onLevelChanged(int level) {
    if (mLabel != nullptr) mLabel->SetText(LocalizationManager::GetLocaFormat(LEVEL_KEY, {std::int64_t{level}}));
}

}  // namespace vellmoor::content
