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

void PreloaderScreen::Hide(std::function<void()> complete) {
    if (!Owner().ActiveSelf()) {
        if (complete) complete();
        return;
    }
    StopAllTasks();
    if (preloader == nullptr) {
        auto hidden = hideScreen();
        if (complete) hidden.Then(std::move(complete));
        return;
    }
    preloader->HideAnimate([this, complete = std::move(complete)] {
        auto hidden = hideScreen();
        if (complete) hidden.Then(complete);
    });
}

bool PreloaderScreen::IndicatorShown() const {
    return Owner().ActiveSelf() && preloader != nullptr && preloader->Owner().ActiveSelf();
}

engine::Task PreloaderScreen::indicatorTask() {
    if (indicatorShowShowDelay > 0.0f) co_await engine::WaitSeconds{indicatorShowShowDelay};
    if (preloader != nullptr) preloader->ShowAnimate();
    if (mHideAfterSec > -1.0f) {
        co_await engine::WaitSeconds{mHideAfterSec};
        Hide(nullptr);
    }
}

}  // namespace vellmoor::ui
