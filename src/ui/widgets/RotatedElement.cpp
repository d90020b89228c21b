/*
 * Each enable replaces the old tween with a fresh endless one.
 */
#include "src/ui/widgets/RotatedElement.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace vellmoor::ui {

void RotatedElement::OnEnable() {
    seq.Kill();
    // Starting at 0 makes the restart from 360 seamless.
    GetTransform().SetLocalRotation(0.0f);
    seq = GetWorld().Tweens().LocalRotate(GetTransform(), 360.0f, TURN_SECS).SetLoops(-1, engine::LoopType::Restart);
    seq.SetOwner(*this);
}

}  // namespace vellmoor::ui
