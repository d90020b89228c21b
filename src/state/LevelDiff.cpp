/*
 * Answers a level row's getters by working out the cohort afresh on each call and passing it to
 * the column's For. Nothing is cached, so one shared row can answer differently once the cohort or
 * the configuration switch changes.
 */
#include "src/state/LevelDiff.h"

#include "src/state/GlobalGameData.h"

namespace vellmoor::state {

int LevelDiff::cohort() {
    return GlobalGameData::LevelsConfigCohortEnabled() ? GlobalGameData::CurrentCohortNumber()
                                                       : static_cast<int>(CohortTypes::A);
}

std::string LevelDiff::GetSceneName() const { return scene.For(cohort()); }
std::string LevelDiff::GetModeString() const { return mode.For(cohort()); }
ModeTypes LevelDiff::GetMode() const { return ParseModeType(GetModeString()); }
int LevelDiff::GetDiff() const { return diff.For(cohort()); }
int LevelDiff::GetLayout() const { return layout.For(cohort()); }
int LevelDiff::GetTime() const { return time.For(cohort()); }
// A tutorial flag counts as set only at exactly 1; 0, -1 or 2 all read as false.
bool LevelDiff::GetTutorTimer() const { return tutortimer.For(cohort()) == 1; }
bool LevelDiff::GetTutorHint() const { return tutorhint.For(cohort()) == 1; }
bool LevelDiff::GetTutorBomb() const { return tutorbomb.For(cohort()) == 1; }
bool LevelDiff::GetTutorSilhouette() const { return tutorsilhouette.For(cohort()) == 1; }
bool LevelDiff::GetTutorSwipe() const { return tutorswipe.For(cohort()) == 1; }
std::string LevelDiff::GetTutorHintItem() const { return tutorhintitem.For(cohort()); }

}  // namespace vellmoor::state
