// The start stock and timings of the configuration (its "ParamsOnStart" object). Every value
// has cohort variants; the getters answer by the variant rule of GameConfig for the group
// ParamsOnStart_group.
#pragma once

#include "src/state/CohortVariant.h"

namespace vellmoor::state {

class StartParams final {
public:
    CohortInt bombSecs = BaseOnly(0);
    CohortInt tutorBombSecs = BaseOnly(0);
    CohortInt missClickPenalty = BaseOnly(0);
    CohortInt hintCount = BaseOnly(0);
    CohortInt rewardTime_standartMode = BaseOnly(0);
    CohortInt rewardHint_standartMode = BaseOnly(0);
    CohortInt rewardTime_bombMode = BaseOnly(0);
    CohortInt rewardHint_bombMode = BaseOnly(0);
    CohortInt LifeCount = BaseOnly(0);
    CohortInt NextLifeSecs = BaseOnly(60);
    CohortInt MaxLifeCount = BaseOnly(3);
    CohortInt CoinsOnStart = BaseOnly(0);

    int GetCoinsOnStart() const;
    int GetLifeCount() const;
    int GetNextLifeSecs() const;
    int GetMaxLifeCount() const;
    int GetbombSecs() const;
    int GettutorBombSecs() const;
    int GetmissClickPenalty() const;
    int GethintCount() const;
    int GetrewardTime_standartMode() const;
    int GetrewardHint_standartMode() const;
    int GetrewardTime_bombMode() const;
    int GetrewardHint_bombMode() const;
};

}  // namespace vellmoor::state
