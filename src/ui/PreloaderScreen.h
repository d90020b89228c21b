// The dimmed screen shown while a level loads. Its spinning indicator appears only after a
// delay, so a fast load shows no spinner; it can hide itself after a while. Hide cancels a
// pending indicator start or auto-hide; hiding a preloader that is not shown completes at once,
// and a hide asked for while one runs ends with it.
#pragma once

#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/ui/BaseScreen.h"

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
    /// Hides the indicator, then the screen; reports once both are gone.
    engine::Completion<> Hide();
    /// The indicator is showing (started and not hidden).
    bool IndicatorShown() const;

private:
    engine::Task indicatorTask();

    float mHideAfterSec = -1.0f;
};

}  // namespace vellmoor::ui
