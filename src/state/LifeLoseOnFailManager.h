// The life-loss flow after a level lost for good. One run opens the life-lose screen, takes one
// life once the screen is up (so a player who quits now has still paid), then waits for the
// player's choice: Replay needs a life — with none left it opens the lives refill screen over
// the life-lose screen and waits for another choice — and Close leaves for the start screen.
// The run closes the life-lose screen and only then reports, exactly once.
//
// The flow reaches its screens through Screens, which the composition wires to the UI manager
// (tests give a scripted one). The run is a task of this component: stopping it (the object
// deactivated or destroyed) calls the run off without reporting. A StartLifeLose while a run is in
// progress, or without screens, is refused with an error line and never reported: the caller
// breaks the one-run-at-a-time contract, which the completion's fault check names.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/state/ILifeLoseOnFailManager.h"
#include "src/state/LifeLoseScreenBtnTypes.h"
#include "src/state/ScreenButtons.h"

namespace vellmoor::state {

class LifeLoseOnFailManager final : public engine::Component, public ILifeLoseOnFailManager {
public:
    /// The screen calls of the flow.
    class IScreens {
    public:
        virtual ~IScreens() = default;
        /// Opens the life-lose screen, onBtnClick with every press; reports once it is shown.
        virtual engine::Completion<> LifeLoseScreenShow(
            std::function<void(LifeLoseScreenBtnTypes)> onBtnClick) = 0;
        /// Closes the life-lose screen; reports once it is gone.
        virtual engine::Completion<> LifeLoseScreenHide() = 0;
        /// Opens the lives refill screen; reports once it has closed.
        virtual engine::Completion<> LifeRefillScreenShow(
            LifeRefillScreenPanelTypes panelType,
            std::function<void(LifeRefillScreenStates)> onState, bool showByHint) = 0;
    };

    static constexpr const char* TASK_NAME = "LifeLose";

    /// The screens the flow opens; not owned, must outlive the manager's runs.
    IScreens* Screens = nullptr;

    engine::Completion<LifeLoseOnFailManagerResultTypes> StartLifeLose(
        LifeLoseOnFailManagerRequestTypes reqType) override;

private:
    engine::Task lifeLose(engine::Completer<LifeLoseOnFailManagerResultTypes> done);
};

}  // namespace vellmoor::state
