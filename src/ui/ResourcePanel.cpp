/*
 * Moves a HUD panel between two places and keeps its object active only while it is shown or still
 * sliding out. Show and Hide settle the request count and the state first, then stop the running
 * slide and start the opposite one, so a reversal starts from wherever the panel stands.
 */
#include "src/ui/ResourcePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Affine2.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace vellmoor::ui {

void ResourcePanel::Awake() {
    mRt = Owner().GetComponent<engine::RectTransform>();
    // A panel added to an inactive object wakes when its first Show activates it: that one stays.
    if (mShowState == State::Showed) {
        if (mRt != nullptr) mRt->SetAnchoredPosition(shownAt());
        return;
    }
    if (mRt != nullptr) mRt->SetAnchoredPosition(hiddenAt());
    Owner().SetActive(false);
}

void ResourcePanel::Show() {
    ++mShowReqs;
    if (mShowState == State::Showed) return;
    // Set before SetActive, because Awake may run inside that call and would otherwise hide the
    // panel again.
    mShowState = State::Showed;
    // Also drops a slide-out's final callback, which would switch the panel off after this Show.
    Kill();
    Owner().SetActive(true);
    slide(shownAt(), SHOW_SECS, false);
}

void ResourcePanel::Hide(bool forceHide) {
    // The count before the drop decides: 2 leaves one request and the panel stays, 1 leaves none
    // and it goes.
    const int before = mShowReqs--;
    if (mShowState == State::Hided) return;
    if (forceHide) {
        mShowReqs = 0;
    } else if (before >= 2) {
        return;
    }
    mShowState = State::Hided;
    Kill();
    slide(hiddenAt(), HIDE_SECS, true);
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

void ResourcePanel::ShiftX(float dx) {
    if (dx == mShiftX) return;
    // Tested before mShiftX changes, because shownAt() includes the shift: with showPos.X 20 and a
    // shift going from 0 to 100, a panel standing at 20 jumps to 120.
    const bool inPlace = mRt != nullptr && mShowState == State::Showed && mRt->AnchoredPosition() == shownAt();
    mShiftX = dx;
    if (mRt == nullptr) return;
    if (inPlace) {
        mRt->SetAnchoredPosition(shownAt());
    } else if (mShowState == State::Hided && !Owner().ActiveSelf()) {
        mRt->SetAnchoredPosition(hiddenAt());
    }
}

engine::Rect ResourcePanel::ShownScreenRect() const {
    if (mRt == nullptr) return {};
    // The panel only slides, so its place on the screen moves by its anchored move, scaled as
    // its parent draws it.
    const engine::Vec2 shift = mRt->LocalToScreen().ApplyVector(shownAt() - mRt->AnchoredPosition());
    const engine::Rect now = mRt->ScreenRect();
    return {now.X + shift.X, now.Y + shift.Y, now.Width, now.Height};
}

bool ResourcePanel::InteractionEnabled() const { return !buttons.empty() && buttons.front()->Interactable(); }

}  // namespace vellmoor::ui
