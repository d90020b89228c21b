/*
 * Runs a single task that starts the indicator and may later call Hide. Show and Hide both stop it
 * first, so a timer from an earlier showing can't act on a later one.
 */
#include "src/ui/PreloaderScreen.h"

#include "engine/core/GameObject.h"
#include "src/ui/CirclePreloader.h"

namespace vellmoor::ui {

void PreloaderScreen::Show(float delay, float hideAfterSecs) {
    indicatorShowShowDelay = delay;
    mHideAfterSec = hideAfterSecs;
    if (preloader != nullptr) preloader->Owner().SetActive(false);
    showScreen(mBackFadeValue);
    StopAllTasks();
    StartTask(indicatorTask(), "indicator");
}

engine::Completion<> PreloaderScreen::Hide() {
    if (!Owner().ActiveSelf()) return engine::Completion<>::Done();
    StopAllTasks();
    if (preloader == nullptr) return hideScreen();
    // The screen's own hide starts once the indicator is off; its report is this one's.
    engine::Completer<> done;
    engine::Completion<> hidden = done.GetCompletion();
    // The completer moves into the callbacks, which keeps it alive until the indicator and then
    // the screen have gone.
    preloader->HideAnimate().Then(
        [this, done = std::move(done)] { hideScreen().Then([done] { done.Report(); }); });
    return hidden;
}

bool PreloaderScreen::IndicatorShown() const {
    return Owner().ActiveSelf() && preloader != nullptr && preloader->Owner().ActiveSelf();
}

engine::Task PreloaderScreen::indicatorTask() {
    if (indicatorShowShowDelay > 0.0f) co_await engine::WaitSeconds{indicatorShowShowDelay};
    if (preloader != nullptr) preloader->ShowAnimate();
    // With a delay of 1 and a hide time of 5, Hide runs about 6 s after Show; -1 leaves the screen
    // up.
    if (mHideAfterSec > -1.0f) {
        co_await engine::WaitSeconds{mHideAfterSec};
        Hide();
    }
}

}  // namespace vellmoor::ui
