// The level's end as analytics hear it: one level_finish event with the result and its reason
// (LevelRules::FinishOf), the run's time, progress, hints, wrong-tap share and rescues, the
// scene's most tapped wrong items (only when a wrong tap was made) and, for a win alone, the
// stars and coins the level earned.
#pragma once

#include "src/gameplay/FinishResults.h"
#include "src/state/ModeTypes.h"

namespace vellmoor::gameplay {

class HOGameSceneManager;
class LevelRules;

class LevelFinishReport final {
public:
    /// Sends the event for the running level; scene may be null (no wrong items are listed).
    static void Send(FinishResults res, const LevelRules& rules, const HOGameSceneManager* scene,
                     state::ModeTypes mode);
};

}  // namespace vellmoor::gameplay
