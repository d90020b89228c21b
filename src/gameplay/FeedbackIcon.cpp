/*
 * Runs the short floating label for a find or a miss. Both entry points stop the previous
 * sequence, activate the object, place it at the first touch and build a new sequence whose end
 * deactivates the object. Busy reports that active state, so an icon becomes free for reuse when
 * its sequence completes. Awake records the label's resting position, which ShowMistake goes back
 * to.
 */
#include "src/gameplay/FeedbackIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"

#include <fmt/format.h>

namespace vellmoor::gameplay {

void FeedbackIcon::Awake() {
    mCg = Owner().GetComponent<engine::CanvasGroup>();
    if (mLabel != nullptr) {
        if (auto* rect = mLabel->Owner().GetComponent<engine::RectTransform>()) mDefTextPos = rect->AnchoredPosition();
    }
}

void FeedbackIcon::OnDestroy() { mSeq.Kill(); }

void FeedbackIcon::placeAtPointer() {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    auto* parent = rect != nullptr ? rect->ParentRect() : nullptr;
    const auto& touches = GetWorld().GetInput().SceneTouches();
    // With no touch or no parent rectangle the icon stays where it last was.
    if (parent == nullptr || touches.empty()) return;
    const engine::Vec2 local = parent->LocalToScreen().Inverse().Apply(touches.front().Position);
    // The anchors sit at the parent's centre, so the centre is subtracted from the local point: a
    // local x of 30 with the centre at 100 gives -70.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(local - parent->GetRect().Center());
}

void FeedbackIcon::StartAnim(int points) {
    mSeq.Kill();
    Owner().SetActive(true);
    placeAtPointer();
    mSeq = GetWorld().Tweens().CreateSequence();
    if (mLabel != nullptr) {
        mLabel->SetText(fmt::format("+{}", points));
        mLabel->SetAlpha(1.0f);
        auto& tweens = GetWorld().Tweens();
        if (auto* rect = mLabel->Owner().GetComponent<engine::RectTransform>()) {
            mSeq.Append(tweens.AnchorPos(*rect, rect->AnchoredPosition() + engine::Vec2{0.0f, 50.0f}, 0.5f)
                            .SetEase(engine::Ease::OutSine));
        }
        // Joined to the rise, so both start together and the longer fade sets the end at 0.6 s.
        mSeq.Join(tweens.Fade(*mLabel, 0.0f, 0.6f));
    } else {
        mSeq.AppendInterval(0.6f);
    }
    mSeq.SetOwner(*this);
    mSeq.OnComplete([this] { Owner().SetActive(false); });
}

void FeedbackIcon::ShowMistake(bool showPenalty) {
    mSeq.Kill();
    Owner().SetActive(true);
    placeAtPointer();
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    if (mLabel != nullptr) {
        auto* rect = mLabel->Owner().GetComponent<engine::RectTransform>();
        // An earlier run may have left the label up to 80 higher.
        if (rect != nullptr) rect->SetAnchoredPosition(mDefTextPos);
        mLabel->SetText(fmt::format("-{}", state::GlobalGameData::MissClickTimePenalty()));
        mLabel->Owner().SetActive(showPenalty);
        mLabel->SetAlpha(1.0f);
        if (rect != nullptr) mSeq.Append(tweens.AnchorPos(*rect, mDefTextPos + engine::Vec2{0.0f, 80.0f}, 0.5f));
        if (mCg != nullptr) {
            mCg->SetAlpha(1.0f);
            // Starts halfway through the 0.5 s rise and ends with it.
            mSeq.Insert(0.25f, tweens.Fade(*mCg, 0.0f, 0.25f));
        } else {
            mSeq.Insert(0.25f, tweens.Fade(*mLabel, 0.0f, 0.25f));
        }
    } else {
        mSeq.AppendInterval(0.5f);
    }
    if (mMark != nullptr) {
        auto& mark = mMark->GetTransform();
        // A shake stopped midway could leave the mark tilted, so each one starts from zero.
        mark.SetLocalRotation(0.0f);
        mSeq.Insert(0.0f, tweens.ShakeRotation(mark, SHAKE_SECONDS, SHAKE_DEGREES));
    }
    mSeq.SetOwner(*this);
    mSeq.OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace vellmoor::gameplay
