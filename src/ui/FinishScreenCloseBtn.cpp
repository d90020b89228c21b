/*
 * Plays the close button's pop-in on a single sequence, which a new showing, a disable or a
 * destroy kills.
 */
#include "src/ui/FinishScreenCloseBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace vellmoor::ui {

void FinishScreenCloseBtn::OnDisable() { mSeq.Kill(); }

void FinishScreenCloseBtn::OnDestroy() { mSeq.Kill(); }

void FinishScreenCloseBtn::ShowAnim(std::function<void()> complete) {
    mSeq.Kill();
    Owner().SetActive(true);
    auto& tweens = GetWorld().Tweens();
    // Starting from zero width and height makes each call replay the whole growth, even when the
    // previous one was cut short.
    GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Append(tweens.Scale(GetTransform(), 1.0f, SHOW_SECS).SetEase(engine::Ease::OutBack));
    if (complete) mSeq.OnComplete(std::move(complete));
}

}  // namespace vellmoor::ui
