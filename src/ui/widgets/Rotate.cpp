/*
 * Captures the starting rotation and scale once, then sets the width each frame from the
 * accumulated angle.
 */
#include "src/ui/widgets/Rotate.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cmath>

namespace vellmoor::ui {

void Rotate::Start() {
    angle.Z = GetTransform().LocalRotation();
    mBaseScale = GetTransform().LocalScale();
}

void Rotate::Update() {
    angle.Y += DEGREES_PER_SEC * GetWorld().GetTime().DeltaTime();
    constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(angle.Z);
    // Working from the stored scale keeps the cosine from compounding; at 60° the width is half,
    // past 90° it turns negative.
    transform.SetLocalScale({mBaseScale.X * std::cos(angle.Y * DEG_TO_RAD), mBaseScale.Y, mBaseScale.Z});
}

}  // namespace vellmoor::ui
