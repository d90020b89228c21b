/*
 * Scores finds and passes the level's start, pause and stop on to the combo indicator. Points live
 * here and the multiplier lives in the indicator, so StartGame clears just the points, and
 * ResetAll and FailedMatch just the multiplier.
 */
#include "src/gameplay/ComboScoreManager.h"

#include "src/gameplay/IComboIndicator.h"

namespace vellmoor::gameplay {

void ComboScoreManager::ResetAll() {
    if (mComboIndicator != nullptr) mComboIndicator->ResetProgress();
}

void ComboScoreManager::StartGame() {
    mCurPoints = 0;
    if (mComboIndicator != nullptr) mComboIndicator->StartAnim();
}

int ComboScoreManager::CorrectMatch() {
    // Read before Increase, so a find at x3 earns 15 points, not 20.
    const int multiplier = mComboIndicator != nullptr ? mComboIndicator->GetCurrentMultiplier() : 1;
    const int points = multiplier * POINTS_PER_FIND;
    mCurPoints += points;
    if (mComboIndicator != nullptr) mComboIndicator->Increase();
    return points;
}

void ComboScoreManager::FailedMatch() {
    if (mComboIndicator != nullptr) mComboIndicator->ResetProgress();
}

void ComboScoreManager::PauseGame() {
    if (mComboIndicator != nullptr) mComboIndicator->Pause();
}

void ComboScoreManager::Continue() {
    if (mComboIndicator != nullptr) mComboIndicator->Continue();
}

void ComboScoreManager::StopGame() {
    if (mComboIndicator != nullptr) mComboIndicator->Stop();
}

}  // namespace vellmoor::gameplay
