// The hidden-object level play controller as the main loop's level play.
#pragma once

#include "src/app/MainController.h"

namespace vellmoor::game {
class HOGamePlayController;
}

namespace vellmoor {

class HOGamePlayLevel final : public MainController::ILevelPlay {
public:
    explicit HOGamePlayLevel(game::HOGamePlayController& controller) : mController(controller) {}

    engine::Completion<> UnloadUnUsed() override;
    engine::Completion<bool> Init(bool needRestore) override;
    engine::Completion<game::FinishResults> StartGame() override;

private:
    game::HOGamePlayController& mController;
};

}  // namespace vellmoor
