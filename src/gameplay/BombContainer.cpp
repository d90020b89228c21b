/*
 * Starts a looping pulse each time the component is enabled.
 */
#include "src/gameplay/BombContainer.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace vellmoor::gameplay {

void BombContainer::OnEnable() {
    // A sequence killed mid-beat can leave the icon enlarged, hence the scale reset.
    mSeq.Kill();
    auto& t = GetTransform();
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    for (int beat = 0; beat < 2; ++beat) {
        mSeq.Append(tweens.Scale(t, 1.4f, 0.25f).SetEase(engine::Ease::OutQuad));
        mSeq.Append(tweens.Scale(t, 1.0f, 0.25f).SetEase(engine::Ease::InQuad));
    }
    // One loop lasts 4 x 0.25 + 4 = 5 seconds.
    mSeq.AppendInterval(4.0f);
    mSeq.SetLoops(-1);
    mSeq.SetOwner(*this);
}

}  // namespace vellmoor::gameplay
