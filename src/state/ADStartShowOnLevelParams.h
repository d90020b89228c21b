// The first level at which the interstitial of each placement may show (the configuration's
// "InterstitialsLevelStart" object). Getters answer by the variant rule of GameConfig for the
// group ADStartShowOnLevelParams_group.
#pragma once

#include "src/state/CohortVariant.h"

namespace vellmoor::state {

class ADStartShowOnLevelParams final {
public:
    CohortInt ADStartShowOnLevel_PauseResumeRestart = BaseOnly(3);
    CohortInt ADStartShowOnLevel_GameNextLevel = BaseOnly(2);
    CohortInt ADStartShowOnLevel_GameRestart = BaseOnly(2);
    CohortInt ADStartShowOnLevel_StartLevelStart = BaseOnly(3);

    int GetADStartShowOnLevel_PauseResumeRestart() const;
    int GetADStartShowOnLevel_GameNextLevel() const;
    int GetADStartShowOnLevel_GameRestart() const;
    int GetADStartShowOnLevel_StartLevelStart() const;
};

}  // namespace vellmoor::state
