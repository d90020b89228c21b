/*
 * Forwards each level-play call to the referenced controller and returns its completion as is; the
 * controller must outlive this object.
 */
#include "src/app/HOGamePlayLevel.h"

#include "src/gameplay/HOGamePlayController.h"

namespace vellmoor::app {

engine::Completion<> HOGamePlayLevel::UnloadUnUsed() { return mController.UnloadUnUsed(); }

engine::Completion<bool> HOGamePlayLevel::Init(bool needRestore) { return mController.Init(needRestore); }

engine::Completion<gameplay::FinishResults> HOGamePlayLevel::StartGame() { return mController.StartGame(); }

}  // namespace vellmoor::app
