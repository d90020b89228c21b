/*
 * Counts a combo multiplier that rises on request and falls by one step as its timer runs out.
 * Increase raises the count and refills the timer, Update runs the timer down and redraws through
 * refresh, and Pause, Stop, Continue and StartAnim switch mCanAnim, which gates Update and the
 * pulse. The multiplier starts at 1 and does not fall below it.
 */
#include "src/gameplay/ComboIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/widgets/GlowText.h"

#include <fmt/format.h>

#include <string>

namespace vellmoor::gameplay {

ComboIndicator::ComboIndicator(engine::Image* progressImg, engine::Text* multiplierText, ui::GlowText* glow)
    : mProgressImg(progressImg), mMultiplierText(multiplierText), mGlow(glow) {}

void ComboIndicator::Awake() { mCG = Owner().GetComponent<engine::CanvasGroup>(); }

void ComboIndicator::OnDestroy() { mSeq.Kill(); }

void ComboIndicator::applyVisibility() {
    if (!state::GlobalGameData::ComboScaleShow() && mCG != nullptr) mCG->SetAlpha(0.0f);
}

void ComboIndicator::Update() {
    if (state::GlobalGameData::Pause() || !mCanAnim || mCurMultiplier <= 1) return;
    mCurTime -= GetWorld().GetTime().DeltaTime();
    // A long frame drops one step at most, and the overshoot is not carried over: at x3 with 0.1 s
    // left, a 0.3 s frame gives x2 with the full 5 s.
    if (mCurTime <= 0.0f) {
        mCurTime = 0.0f;
        mCurMultiplier -= 1;
        if (mCurMultiplier > 1) {
            mCurTime = MULTIPLIER_SECONDS;
        } else {
            mCurMultiplier = 1;
        }
    }
    refresh();
}

void ComboIndicator::refresh() {
    if (mProgressImg != nullptr) mProgressImg->SetFillAmount(mCurTime / MULTIPLIER_SECONDS);
    const std::string label = fmt::format("x{}", mCurMultiplier);
    if (mGlow != nullptr) mGlow->SetText(label);
    if (mMultiplierText != nullptr) {
        mMultiplierText->SetText(label);
        mMultiplierText->SetColor(mCurMultiplier == 1 ? notActiveStateColor : activeStateColor);
    }
}

void ComboIndicator::Increase() {
    applyVisibility();
    // The next Update that gets past its guard draws the new values, as refresh isn't called here.
    mCurTime = MULTIPLIER_SECONDS;
    mCurMultiplier += 1;
    if (!mCanAnim || mMultiplierText == nullptr) return;
    // Ends a pulse still running, so two sequences don't scale the label at once.
    mSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    auto& label = mMultiplierText->GetTransform();
    mSeq = tweens.CreateSequence();
    mSeq.Append(tweens.Scale(label, 1.2f, 0.15f).SetEase(engine::Ease::InSine));
    mSeq.Append(tweens.Scale(label, 1.0f, 0.35f).SetEase(engine::Ease::OutSine));
    mSeq.SetOwner(*this);
    if (mGlow != nullptr) mGlow->GlowAnim(GLOW_SECONDS);
}

void ComboIndicator::Pause() {
    applyVisibility();
    // mCurTime is kept, so the countdown resumes where it was held.
    mCanAnim = false;
}

void ComboIndicator::Continue() {
    applyVisibility();
    mCanAnim = true;
}

void ComboIndicator::StartAnim() {
    applyVisibility();
    mCanAnim = true;
}

void ComboIndicator::Stop() {
    applyVisibility();
    mCanAnim = false;
}

void ComboIndicator::ResetProgress() {
    applyVisibility();
    mCurTime = 0.0f;
    mCurMultiplier = 1;
    refresh();
}

int ComboIndicator::GetCurrentMultiplier() const { return mCurMultiplier; }

}  // namespace vellmoor::gameplay
