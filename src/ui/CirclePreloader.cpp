/*
 * Runs the indicator as one task that fades the group in and then steps through the cells without
 * end. Hiding stops that task and fades out through the same mSeq, so the two fades cannot run
 * together.
 */
#include "src/ui/CirclePreloader.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ui/FadeSequence.h"

#include <utility>

namespace vellmoor::ui {

void CirclePreloader::ShowAnimate() {
    mHides.CallOff();
    // The object has to be active before the task is started on it.
    Owner().SetActive(true);
    StopAllTasks();
    StartTask(animate(), "animate");
}

engine::Completion<> CirclePreloader::HideAnimate() {
    StopAllTasks();
    mSeq.Kill();
    engine::Completion<> hidden = mHides.Add();
    // Without a group there is nothing to fade, so the hide finishes within this call.
    if (cg == nullptr) {
        finishHide();
        return hidden;
    }
    mSeq = FadeSequence(*this, *cg, 0.0f, FADE_SECS);
    mSeq.OnComplete([this] { finishHide(); });
    return hidden;
}

void CirclePreloader::finishHide() {
    // Told after the switch-off, which would otherwise call them off.
    PendingReports hides = std::exchange(mHides, {});
    Owner().SetActive(false);
    hides.ReportAll();
}

void CirclePreloader::OnDisable() {
    mSeq.Kill();
    mHides.CallOff();
}

void CirclePreloader::OnDestroy() {
    mSeq.Kill();
    mHides.CallOff();
}

engine::Task CirclePreloader::animate() {
    mSeq.Kill();
    for (engine::GameObject* cell : activeCells) cell->SetActive(false);
    if (cg != nullptr) {
        cg->SetAlpha(0.0f);
        mSeq = FadeSequence(*this, *cg, 1.0f, FADE_SECS);
        // The wait holds its own copy of the handle, so it keeps watching this fade even if mSeq
        // is replaced.
        engine::Sequence fade = mSeq;
        co_await engine::WaitWhile{[fade] { return fade.IsActive(); }};
    }
    co_await engine::WaitSeconds{STEP_SECS};
    // Without cells the endless loop below would never reach a co_await and would block the
    // thread.
    if (activeCells.empty()) co_return;
    for (;;) {
        for (bool lit : {true, false}) {
            for (engine::GameObject* cell : activeCells) {
                // Both passes take one step per cell: 8 cells make 16 steps, so a full cycle lasts
                // 1.6 s.
                cell->SetActive(lit);
                co_await engine::WaitSeconds{STEP_SECS};
            }
        }
    }
}

}  // namespace vellmoor::ui
