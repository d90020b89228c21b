// Turns its object about the vertical axis at 100° a second. The engine draws in 2D, so the
// turn shows as the width following the cosine of the angle, as an orthographic view of a
// card turning about its vertical axis would; the depth-axis angle is applied as it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vellmoor::ui {

class Rotate final : public engine::Component {
public:
    static constexpr float DEGREES_PER_SEC = 100.0f;

    /// Euler angles in degrees (x, y = the vertical axis, z = the depth axis).
    engine::Vec3 angle{};

    void Start() override;
    void Update() override;

private:
    engine::Vec3 mBaseScale{1.0f, 1.0f, 1.0f};
};

}  // namespace vellmoor::ui
