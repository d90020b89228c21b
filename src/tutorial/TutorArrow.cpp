/*
 * Runs the arrow on two sequences: mSeq for the pop in and out, mIdleSeq for the endless bounce.
 * ShowArrow places the arrow and starts the first, whose completion starts the second. Every show,
 * hide, disable or destroy kills both, so no old bounce or completion is left behind.
 */
#include "src/tutorial/TutorArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "src/tutorial/TutorPlacement.h"
#include "src/tutorial/TutorPop.h"

#include <utility>

namespace vellmoor::tutorial {

void TutorArrow::Awake() { mRt = Owner().GetComponent<engine::RectTransform>(); }

void TutorArrow::killAll() {
    mSeq.Kill();
    mIdleSeq.Kill();
}

void TutorArrow::ShowArrow(engine::Vec2 anchoredPos, engine::Vec2 shiftPos, engine::Vec3 scale,
                           engine::Vec3 rotation, std::function<void()> complete) {
    killAll();
    Owner().SetActive(true);
    if (mRt != nullptr) tutorplacement::PlaceAtParentLocal(*mRt, anchoredPos + shiftPos);
    GetTransform().SetLocalRotation(rotation.Z);
    if (mImgRt != nullptr) mImgRt->SetAnchoredPosition(IDLE_LOW);
    // The caller's callback runs before the bounce begins; it is tested because calling an empty
    // std::function throws.
    mSeq = tutorpop::PopIn(*this, scale, [this, complete = std::move(complete)] {
        if (complete) complete();
        startIdle();
    });
}

void TutorArrow::startIdle() {
    if (mImgRt == nullptr) return;
    auto& tweens = GetWorld().Tweens();
    mImgRt->SetAnchoredPosition(IDLE_LOW);
    mIdleSeq = tweens.CreateSequence();
    // One leg from -60 to 0 takes 0.5 s and Yoyo plays it back, so a full bounce lasts 1 s.
    mIdleSeq.Append(tweens.AnchorPos(*mImgRt, {0.0f, 0.0f}, IDLE_SECONDS).SetEase(engine::Ease::InCubic));
    mIdleSeq.SetLoops(-1, engine::LoopType::Yoyo);
    mIdleSeq.SetOwner(*this);
}

void TutorArrow::HideArrow(std::function<void()> complete) {
    killAll();
    mSeq = tutorpop::PopOut(*this, std::move(complete));
}

}  // namespace vellmoor::tutorial
