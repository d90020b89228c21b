// The dimmed screen shown while a level loads. Its spinning indicator appears only after a
// delay, so a fast load shows no spinner; it can hide itself after a while. Hide cancels a
// pending indicator start or auto-hide; hiding a preloader that is not shown completes at once.
#pragma once

#include "engine/task/Task.h"
#include "src/ui/BaseScreen.h"

#include <functional>

namespace vellmoor::ui {

class CirclePreloader;

class PreloaderScreen final : public BaseScreen {
public:
    /// Seconds before the indicator starts.
    float indicatorShowShowDelay = 1.0f;
    CirclePreloader* preloader = nullptr;

    /// Shows the screen; the indicator starts after delay seconds, and with hideAfterSecs above
    /// -1 the screen hides itself that long after the indicator started.
    void Show(float delay, float hideAfterSecs);
    void Hide(std::function<void()> complete);
    /// The indicator is showing (started and not hidden).
    bool IndicatorShown() const;

private:
    engine::Task indicatorTask();

    float mHideAfterSec = -1.0f;
};

}  // namespace vellmoor::ui
