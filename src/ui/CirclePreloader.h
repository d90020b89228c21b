// The loading indicator: a ring of cells that light up one after another, then go out in the
// same order, for as long as it is shown. It fades in before the first cell lights.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"

#include <functional>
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
    /// Fades out, deactivates the indicator and calls complete.
    void HideAnimate(std::function<void()> complete);

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task animate();

    engine::Sequence mSeq;
};

}  // namespace vellmoor::ui
