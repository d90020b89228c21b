#include "src/ui/CirclePreloader.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ui/FadeSequence.h"

namespace vellmoor::ui {

void CirclePreloader::ShowAnimate() {
    Owner().SetActive(true);
    StopAllTasks();
    StartTask(animate(), "animate");
}

void CirclePreloader::HideAnimate(std::function<void()> complete) {
    StopAllTasks();
    mSeq.Kill();
    auto finish = [this, complete = std::move(complete)] {
        Owner().SetActive(false);
        if (complete) complete();
    };
    if (cg == nullptr) {
        finish();
        return;
    }
    mSeq = FadeSequence(*this, *cg, 0.0f, FADE_SECS);
    mSeq.OnComplete(std::move(finish));
}

void CirclePreloader::OnDisable() { mSeq.Kill(); }

void CirclePreloader::OnDestroy() { mSeq.Kill(); }

engine::Task CirclePreloader::animate() {
    mSeq.Kill();
    for (engine::GameObject* cell : activeCells) cell->SetActive(false);
    if (cg != nullptr) {
        cg->SetAlpha(0.0f);
        mSeq = FadeSequence(*this, *cg, 1.0f, FADE_SECS);
        engine::Sequence fade = mSeq;
        co_await engine::WaitWhile{[fade] { return fade.IsActive(); }};
    }
    co_await engine::WaitSeconds{STEP_SECS};
    if (activeCells.empty()) co_return;
    for (;;) {
        for (bool lit : {true, false}) {
            for (engine::GameObject* cell : activeCells) {
                cell->SetActive(lit);
                co_await engine::WaitSeconds{STEP_SECS};
            }
        }
    }
}

}  // namespace vellmoor::ui
