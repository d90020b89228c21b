// Lets a restart button on a failure screen appear only after a delay: ShowWithDelay hides it
// below its place at once, waits 2 s, then fades it in while it rises to its place in 0.5 s, and
// only then makes it pressable. The button's canvas group and rectangle sit on the same object.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace vellmoor::ui {

class OnFailRestartBtn final : public engine::Component {
public:
    static constexpr float DELAY_SECS = 2.0f;
    static constexpr float SHOW_SECS = 0.5f;

    /// The button's shown and hidden vertical anchored positions.
    float showPosY = 0.0f;
    float hidePosY = 0.0f;

    void ShowWithDelay();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task showWithDelay();

    engine::Button* mBtn = nullptr;
    engine::CanvasGroup* mCG = nullptr;
    engine::RectTransform* mRT = nullptr;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::ui
