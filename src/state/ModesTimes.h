// The level time of each mode in seconds, 0 meaning no countdown (the configuration's
// "ModesTime" object). Getters answer by the variant rule of GameConfig for ModesTime_group.
#pragma once

#include "src/state/CohortVariant.h"

namespace vellmoor::state {

class ModesTimes final {
public:
    CohortInt standart_time = BaseOnly(0);
    CohortInt silhouette_time = BaseOnly(0);
    CohortInt bomb_time = BaseOnly(0);

    int Getstandart_time() const;
    int Getsilhouette_time() const;
    int Getbomb_time() const;
};

}  // namespace vellmoor::state
