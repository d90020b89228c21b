#include "src/ui/ResourcePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace vellmoor::ui {

void ResourcePanel::Awake() {
    mRt = Owner().GetComponent<engine::RectTransform>();
    // A panel added to an inactive object wakes when its first Show activates it: that one stays.
    if (mShowState == State::Showed) {
        if (mRt != nullptr) mRt->SetAnchoredPosition(showPos);
        return;
    }
    if (mRt != nullptr) mRt->SetAnchoredPosition(hidePos);
    Owner().SetActive(false);
}

void ResourcePanel::Show() {
    ++mShowReqs;
    if (mShowState == State::Showed) return;
    mShowState = State::Showed;
    Kill();
    Owner().SetActive(true);
    slide(showPos, SHOW_SECS, false);
}

void ResourcePanel::Hide(bool forceHide) {
    const int before = mShowReqs--;
    if (mShowState == State::Hided) return;
    if (forceHide) {
        mShowReqs = 0;
    } else if (before >= 2) {
        return;
    }
    mShowState = State::Hided;
    Kill();
    slide(hidePos, HIDE_SECS, true);
}

void ResourcePanel::Kill() { mSeq.Kill(); }

void ResourcePanel::slide(engine::Vec2 to, float secs, bool deactivateAtEnd) {
    if (mRt == nullptr) {
        if (deactivateAtEnd) Owner().SetActive(false);
        return;
    }
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Append(tweens.AnchorPos(*mRt, to, secs).SetEase(engine::Ease::OutSine));
    if (deactivateAtEnd) mSeq.AppendCallback([this] { Owner().SetActive(false); });
}

void ResourcePanel::EnableBtns(bool enable) {
    for (engine::Button* button : buttons) button->SetInteractable(enable);
}

bool ResourcePanel::InteractionEnabled() const { return !buttons.empty() && buttons.front()->Interactable(); }

}  // namespace vellmoor::ui
