// The life-loss flow's screen calls on the game's screens: the life-lose screen with the lives
// panel shown (its buttons off) while it is open, and the refill screen through the UI manager.
// Without a life-lose screen the calls log an error and leave their completions unreported, as
// the UI manager's entry points do.
#pragma once

#include "src/state/LifeLoseOnFailManager.h"

namespace vellmoor::ui {

class LifeLoseFlowScreens final : public state::LifeLoseOnFailManager::IScreens {
public:
    engine::Completion<> LifeLoseScreenShow(
        std::function<void(state::LifeLoseScreenBtnTypes)> onBtnClick) override;
    engine::Completion<> LifeLoseScreenHide() override;
    engine::Completion<> LifeRefillScreenShow(
        state::LifeRefillScreenPanelTypes panelType,
        std::function<void(state::LifeRefillScreenStates)> onState, bool showByHint) override;
};

}  // namespace vellmoor::ui
