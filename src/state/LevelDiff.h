// One row of the level table: which scene a level plays, in which mode, difficulty and layout,
// with how much time and which first-time tutorials.
//
// Rows are shared: the current level's row (GlobalGameData::LevelDifficulty) stays valid after
// the window it came from was replaced, and restoring a level in progress writes into it.
//
// Cohort rule of the getters: while the configuration enables level cohorts
// (GlobalGameData::LevelsConfigCohortEnabled), cohort B reads the _B value and cohort C the _C
// value, whatever group the player's test concerns; otherwise, and for a variant of -1 or "",
// the base value.
#pragma once

#include "src/state/CohortVariant.h"
#include "src/state/ModeTypes.h"

#include <memory>
#include <string>

namespace vellmoor::state {

class LevelDiff final {
public:
    int lvl = 0;
    CohortInt diff = BaseOnly(0);
    CohortString scene;
    CohortString mode;
    CohortInt layout = BaseOnly(0);
    /// Seconds; -1 takes the configured time of the mode, 0 means no countdown.
    CohortInt time = BaseOnly(-1);
    CohortInt tutortimer = BaseOnly(0);
    CohortInt tutorhint = BaseOnly(0);
    CohortString tutorhintitem;
    CohortInt tutorbomb = BaseOnly(0);
    int bombindx = -1;
    CohortInt tutorsilhouette = BaseOnly(0);
    CohortInt tutorswipe = BaseOnly(0);
    std::string tutorItem;

    std::string GetSceneName() const;
    /// The resolved mode text as written in the table; what is saved for a level in progress.
    std::string GetModeString() const;
    ModeTypes GetMode() const;
    int GetDiff() const;
    int GetLayout() const;
    int GetTime() const;
    bool GetTutorTimer() const;
    bool GetTutorHint() const;
    bool GetTutorBomb() const;
    bool GetTutorSilhouette() const;
    bool GetTutorSwipe() const;
    std::string GetTutorHintItem() const;

private:
    /// The cohort the getters read: the player's cohort while level cohorts are on, else A.
    static int cohort();
};

using LevelDiffPtr = std::shared_ptr<LevelDiff>;

}  // namespace vellmoor::state
