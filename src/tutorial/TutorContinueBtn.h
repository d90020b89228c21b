// The tutorial's continue button: it pops in and out like the explanation label; OnClick is
// the button's click, which the scripted sequences wait for.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace engine {
class Button;
}

namespace vellmoor::tutorial {

class TutorContinueBtn final : public engine::Component {
public:
    explicit TutorContinueBtn(engine::Button* btn) : mBtn(btn) {}

    void OnDisable() override { mSeq.Kill(); }
    void OnDestroy() override { mSeq.Kill(); }

    void Show(std::function<void()> complete = {});
    void Hide(std::function<void()> complete = {});

    /// The button whose click event (OnClickEvent) the sequences wait for.
    engine::Button* Btn() const { return mBtn; }

private:
    engine::Button* mBtn;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::tutorial
