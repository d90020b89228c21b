// The one-tween sequence the screens use for their canvas-group fades: owned by the component
// that runs it, so it dies with that component.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace vellmoor::ui {

/// A linear fade of the group's alpha to `to` over `secs`, owned by owner; it starts this frame.
inline engine::Sequence FadeSequence(engine::Component& owner, engine::CanvasGroup& group, float to, float secs) {
    auto& tweens = owner.GetWorld().Tweens();
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.SetOwner(owner);
    sequence.Append(tweens.Fade(group, to, secs));
    return sequence;
}

}  // namespace vellmoor::ui
