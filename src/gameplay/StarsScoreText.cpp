/*
 * Keeps the label equal to the game state's star score: Awake subscribes to the score and level
 * events and shows the current score, both handlers end in show, and OnDestroy unsubscribes.
 */
#include "src/gameplay/StarsScoreText.h"

#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"

#include <string>

namespace vellmoor::gameplay {

void StarsScoreText::Awake() {
    auto& changed = state::GlobalGameData::OnStarsScoreChangedEvent();
    // Removing first keeps a single subscription if Awake runs twice.
    changed.Remove(this, &StarsScoreText::show);
    changed.Add(this, &StarsScoreText::show);
    auto& level = state::GlobalGameData::OnLevelChangedEvent();
    level.Remove(this, &StarsScoreText::onLevelChanged);
    level.Add(this, &StarsScoreText::onLevelChanged);
    show(state::GlobalGameData::StarsScore());
}

void StarsScoreText::OnDestroy() {
    state::GlobalGameData::OnStarsScoreChangedEvent().RemoveAll(this);
    state::GlobalGameData::OnLevelChangedEvent().RemoveAll(this);
}

void StarsScoreText::onLevelChanged(int) { show(state::GlobalGameData::StarsScore()); }

void StarsScoreText::show(int value) {
    mCurVal = value;
    // Without a label, CurVal still follows the score.
    if (mStarsText != nullptr) mStarsText->SetText(std::to_string(value));
}

}  // namespace vellmoor::gameplay
