#include "src/gameplay/StarsScoreText.h"

#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"

#include <string>

namespace vellmoor::game {

void StarsScoreText::Awake() {
    auto& changed = GlobalGameData::OnStarsScoreChangedEvent();
    changed.Remove(this, &StarsScoreText::show);
    changed.Add(this, &StarsScoreText::show);
    auto& level = GlobalGameData::OnLevelChangedEvent();
    level.Remove(this, &StarsScoreText::onLevelChanged);
    level.Add(this, &StarsScoreText::onLevelChanged);
    show(GlobalGameData::StarsScore());
}

void StarsScoreText::OnDestroy() {
    GlobalGameData::OnStarsScoreChangedEvent().RemoveAll(this);
    GlobalGameData::OnLevelChangedEvent().RemoveAll(this);
}

void StarsScoreText::onLevelChanged(int) { show(GlobalGameData::StarsScore()); }

void StarsScoreText::show(int value) {
    mCurVal = value;
    if (mStarsText != nullptr) mStarsText->SetText(std::to_string(value));
}

}  // namespace vellmoor::game
