// The hidden-object level play controller as the main loop's level play.
#pragma once

#include "src/app/MainController.h"

namespace vellmoor::gameplay {
class HOGamePlayController;
}  // namespace vellmoor::gameplay

namespace vellmoor::app {

class HOGamePlayLevel final : public MainController::ILevelPlay {
public:
    explicit HOGamePlayLevel(gameplay::HOGamePlayController& controller)
        : mController(controller) {}

    engine::Completion<> UnloadUnUsed() override;
    engine::Completion<bool> Init(bool needRestore) override;
    engine::Completion<gameplay::FinishResults> StartGame() override;

private:
    gameplay::HOGamePlayController& mController;
};

}  // namespace vellmoor::app
