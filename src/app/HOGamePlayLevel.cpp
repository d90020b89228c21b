#include "src/app/HOGamePlayLevel.h"

#include "src/gameplay/HOGamePlayController.h"

namespace vellmoor {

void HOGamePlayLevel::UnloadUnUsed(std::function<void()> done) { mController.UnloadUnUsed(std::move(done)); }

void HOGamePlayLevel::Init(bool needRestore, std::function<void(bool loaded)> done) {
    mController.Init(needRestore, std::move(done));
}

void HOGamePlayLevel::StartGame(std::function<void(game::FinishResults)> finish) {
    mController.StartGame(std::move(finish));
}

}  // namespace vellmoor
