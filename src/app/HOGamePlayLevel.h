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

    void UnloadUnUsed(std::function<void()> done) override;
    void Init(bool needRestore, std::function<void(bool loaded)> done) override;
    void StartGame(std::function<void(game::FinishResults)> finish) override;

private:
    game::HOGamePlayController& mController;
};

}  // namespace vellmoor
