// The life-loss flow's screen calls on the game's screens: the life-lose screen with the lives
// panel shown (its buttons off) while it is open, and the refill screen through the UI manager.
// Without a life-lose screen the calls log an error and report nothing, as the UI manager's
// entry points do.
#pragma once

#include "src/state/LifeLoseOnFailManager.h"

namespace vellmoor::ui {

class LifeLoseFlowScreens final : public state::LifeLoseOnFailManager::IScreens {
public:
    void LifeLoseScreenShow(std::function<void()> onShowDone,
                            std::function<void(state::LifeLoseScreenBtnTypes)> onBtnClick) override;
    void LifeLoseScreenHide(std::function<void()> complete) override;
    void LifeRefillScreenShow(state::LifeRefillScreenPanelTypes panelType,
                              std::function<void(state::LifeRefillScreenStates)> onState,
                              std::function<void()> hideCallback, bool showByHint) override;
};

}  // namespace vellmoor::ui
