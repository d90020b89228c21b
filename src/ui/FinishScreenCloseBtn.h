// The pop-in of the finish screen's close button: scale 0 to 1 in 0.3 s (out-back).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace vellmoor::ui {

class FinishScreenCloseBtn final : public engine::Component {
public:
    static constexpr float SHOW_SECS = 0.3f;

    void ShowAnim(std::function<void()> complete);

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence mSeq;
};

}  // namespace vellmoor::ui
