// Turns its object endlessly about the depth axis, one turn every 5 seconds, while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace vellmoor::ui {

class RotatedElement final : public engine::Component {
public:
    static constexpr float TURN_SECS = 5.0f;

    void OnEnable() override;
    void OnDisable() override { seq.Kill(); }
    void OnDestroy() override { seq.Kill(); }

private:
    engine::Tween seq;
};

}  // namespace vellmoor::ui
