// Picks at most one tutorial when a level starts, by the level's row: the timer glow, else the
// hint, the silhouette or the bomb tutorial, the first whose flag the row sets; none while
// tutorials are switched off in the configuration. The level play calls StartTutor after the
// scene has started (so a bomb level's countdown already marks its slot). Whether a scripted
// tutorial was shown before is the tutorial UI's check, not the manager's.
#pragma once

#include "engine/core/Component.h"
#include "src/gameplay/ITutorialManager.h"

namespace vellmoor::gameplay {
class ITimerTutor;
}  // namespace vellmoor::gameplay

namespace vellmoor::tutorial {

class ITutorialGameUI;

class TutorialManager final : public engine::Component, public gameplay::ITutorialManager {
public:
    void SetupDI(ITutorialGameUI* gameUITutor, gameplay::ITimerTutor* timerTutor);
    void StartTutor() override;

private:
    ITutorialGameUI* mGameUITutor = nullptr;
    gameplay::ITimerTutor* mTimerTutor = nullptr;
};

}  // namespace vellmoor::tutorial
