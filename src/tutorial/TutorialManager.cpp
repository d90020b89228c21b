/*
 * Reads the current level's row and hands over to the timer tutorial or the tutorial UI; SetupDI
 * must supply both before StartTutor, and a level without a row starts nothing.
 */
#include "src/tutorial/TutorialManager.h"

#include "engine/log/Log.h"
#include "src/state/GlobalGameData.h"
#include "src/state/LevelDiff.h"
#include "src/gameplay/ITimerTutor.h"
#include "src/tutorial/ITutorialGameUI.h"

namespace vellmoor::tutorial {

void TutorialManager::SetupDI(ITutorialGameUI* gameUITutor, gameplay::ITimerTutor* timerTutor) {
    mGameUITutor = gameUITutor;
    mTimerTutor = timerTutor;
}

void TutorialManager::StartTutor() {
    if (!state::GlobalGameData::TutorEnabled()) return;
    const auto row = state::GlobalGameData::LevelDifficulty();
    if (!row) return;
    // Handled before the UI check because the timer tutorial does not need the UI. A row with this
    // flag never falls through to the others, even without a timer object.
    if (row->GetTutorTimer()) {
        if (mTimerTutor != nullptr) mTimerTutor->StartTutorAnim();
        return;
    }
    if (mGameUITutor == nullptr) {
        // A level that asks for no tutorial may lack the UI without an error being logged.
        if (row->GetTutorHint() || row->GetTutorSilhouette() || row->GetTutorBomb()) {
            engine::Log::Error("[TutorialManager] No tutorial UI to run the level's tutorial");
        }
        return;
    }
    if (row->GetTutorHint()) {
        mGameUITutor->StartTutorHint(row->GetTutorHintItem());
    } else if (row->GetTutorSilhouette()) {
        mGameUITutor->StartTutorSilhouette();
    } else if (row->GetTutorBomb()) {
        mGameUITutor->StartTutorBomb();
    }
}

}  // namespace vellmoor::tutorial
