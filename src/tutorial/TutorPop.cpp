/*
 * Builds the two scale tweens as engine sequences tied to the owner component, each ending in a
 * callback step, so code that must follow a pop runs when its tween has finished.
 */
#include "src/tutorial/TutorPop.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <utility>

namespace vellmoor::tutorial::tutorpop {

engine::Sequence PopIn(engine::Component& owner, engine::Vec3 scale, std::function<void()> complete) {
    owner.Owner().SetActive(true);
    auto& transform = owner.GetTransform();
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    auto& tweens = owner.GetWorld().Tweens();
    auto seq = tweens.CreateSequence();
    seq.Append(tweens.Scale(transform, scale, SHOW_SECONDS).SetEase(engine::Ease::OutBack));
    if (complete) seq.AppendCallback(std::move(complete));
    seq.SetOwner(owner);
    return seq;
}

engine::Sequence PopOut(engine::Component& owner, std::function<void()> complete) {
    auto& tweens = owner.GetWorld().Tweens();
    auto seq = tweens.CreateSequence();
    seq.Append(tweens.Scale(owner.GetTransform(), 0.0f, HIDE_SECONDS).SetEase(engine::Ease::InSine));
    auto* object = &owner.Owner();
    // This step is appended even when complete is empty, because it also deactivates the object.
    // The callback runs first, while the object is still active.
    seq.AppendCallback([object, complete = std::move(complete)] {
        if (complete) complete();
        object->SetActive(false);
    });
    seq.SetOwner(owner);
    return seq;
}

}  // namespace vellmoor::tutorial::tutorpop
