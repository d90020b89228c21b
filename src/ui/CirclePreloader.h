// The loading indicator: a ring of cells that light up one after another, then go out in the
// same order, for as long as it is shown. It fades in before the first cell lights. Hides asked
// for while one fades out end with it; showing again, or the indicator switched off, calls
// them off.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"
#include "src/ui/PendingReports.h"

#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace vellmoor::ui {

class CirclePreloader final : public engine::Component {
public:
    static constexpr float FADE_SECS = 0.2f;
    static constexpr float STEP_SECS = 0.1f;

    engine::CanvasGroup* cg = nullptr;
    /// The cells in lighting order.
    std::vector<engine::GameObject*> activeCells;

    void ShowAnimate();
    /// Fades out and deactivates the indicator; reports once it is off.
    engine::Completion<> HideAnimate();

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task animate();

    void finishHide();

    engine::Sequence mSeq;
    PendingReports mHides;
};

}  // namespace vellmoor::ui
