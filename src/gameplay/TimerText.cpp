/*
 * Prints the timer and runs three animations around it. Awake and OnEnable read the timer directly
 * and later changes arrive through the event, all ending in show, which stores the value, writes
 * the text and runs dangerCheck. The danger pulse and the penalty flash both drive the label's
 * scale and colour, so ShowPenalty stops the pulse and dangerCheck waits for the flash to end.
 */
#include "src/gameplay/TimerText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"

#include <fmt/format.h>

namespace vellmoor::gameplay {

// Negative times count as 0. 75 gives "1:15", and so does 3675, whose 61 minutes wrap to 1.
std::string TimerText::Format(int seconds) {
    const int s = seconds < 0 ? 0 : seconds;
    return fmt::format("{}:{:02}", (s / 60) % 60, s % 60);
}

void TimerText::Awake() {
    if (mPenaltyText != nullptr) {
        // The resting place is read before any slide moves the label, because each ShowPenalty
        // starts from it again.
        if (auto* rect = mPenaltyText->Owner().GetComponent<engine::RectTransform>()) mPenaltyTextPos = rect->AnchoredPosition();
        mPenaltyText->Owner().SetActive(false);
    }
    auto& changed = state::GlobalGameData::OnTimerUpdateEvent();
    changed.Remove(this, &TimerText::show);
    changed.Add(this, &TimerText::show);
    show(state::GlobalGameData::Timer());
}

void TimerText::OnEnable() { show(state::GlobalGameData::Timer()); }

void TimerText::OnDestroy() {
    mTutorSeq.Kill();
    mDangerSeq.Kill();
    mPenaltySeq.Kill();
    state::GlobalGameData::OnTimerUpdateEvent().RemoveAll(this);
}

void TimerText::StartTutorAnim() {
    // A restart drops the running glow first, so two sequences do not fade the same image.
    mTutorSeq.Kill();
    if (mTutorBackImg == nullptr) return;
    mTutorBackImg->Owner().SetActive(true);
    mTutorBackImg->SetAlpha(0.0f);
    auto& tweens = GetWorld().Tweens();
    mTutorSeq = tweens.CreateSequence();
    for (int i = 0; i < GLOW_PULSES; ++i) {
        mTutorSeq.Append(tweens.Fade(*mTutorBackImg, 1.0f, GLOW_HALF_SECONDS).SetEase(engine::Ease::OutSine));
        mTutorSeq.Append(tweens.Fade(*mTutorBackImg, 0.0f, GLOW_HALF_SECONDS).SetEase(engine::Ease::InSine));
    }
    mTutorSeq.SetOwner(*this);
    mTutorSeq.OnComplete([this] { mTutorBackImg->Owner().SetActive(false); });
}

void TimerText::show(int seconds) {
    mTimerSecs = seconds;
    if (mText != nullptr) mText->SetText(Format(seconds));
    dangerCheck();
}

void TimerText::dangerCheck() {
    if (mText == nullptr) return;
    const bool danger =
        mTimerSecs <= DANGER_SECONDS && !state::GlobalGameData::IsInfiniteTimeMode();
    // A flash keeps the label until it ends; it checks again then.
    if (mPenaltySeq.IsActive()) {
        // During a flash just the flag follows the timer; colour and scale are left to the flash.
        mDanger = danger;
        return;
    }
    mText->SetColor(danger ? DANGER_COLOR : defColor);
    // A pulse already running goes on instead of starting over with each timer change: at 10
    // seconds it starts, at 9 the method returns here.
    if (danger == mDanger && (mDangerSeq.IsActive() || !danger)) return;
    mDanger = danger;
    mDangerSeq.Kill();
    auto& label = mText->Owner().GetTransform();
    // The pulse may have been stopped in mid-beat, so the scale goes back to 1 whether or not a
    // new pulse follows.
    label.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (!danger) return;
    auto& tweens = GetWorld().Tweens();
    mDangerSeq = tweens.CreateSequence();
    mDangerSeq.Append(tweens.Scale(label, DANGER_PULSE_SCALE, 0.25f).SetEase(engine::Ease::OutQuad));
    mDangerSeq.Append(tweens.Scale(label, 1.0f, 0.25f).SetEase(engine::Ease::InQuad));
    // The rest fills the cycle to one second: 0.25 + 0.25 + 0.5.
    mDangerSeq.AppendInterval(0.5f);
    mDangerSeq.SetLoops(-1);
    mDangerSeq.SetOwner(*this);
}

void TimerText::ShowPenalty(int seconds) {
    if (mText == nullptr) return;
    mPenaltySeq.Kill();
    mDangerSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    auto& label = mText->Owner().GetTransform();
    mText->SetColor(DANGER_COLOR);
    label.SetLocalScale({1.0f, 1.0f, 1.0f});
    mPenaltySeq = tweens.CreateSequence();
    // Two quick beats of the label, in red.
    for (int i = 0; i < 2; ++i) {
        mPenaltySeq.Append(tweens.Scale(label, 1.3f, PENALTY_SECONDS * 0.125f).SetEase(engine::Ease::OutQuad));
        mPenaltySeq.Append(tweens.Scale(label, 1.0f, PENALTY_SECONDS * 0.125f).SetEase(engine::Ease::InQuad));
    }
    if (mPenaltyText != nullptr) {
        auto* rect = mPenaltyText->Owner().GetComponent<engine::RectTransform>();
        mPenaltyText->Owner().SetActive(true);
        mPenaltyText->SetText(fmt::format("-{}", seconds));
        mPenaltyText->SetAlpha(1.0f);
        if (rect != nullptr) {
            rect->SetAnchoredPosition(mPenaltyTextPos);
            mPenaltySeq.Insert(0.0f, tweens.AnchorPos(*rect, mPenaltyTextPos + engine::Vec2{0.0f, -50.0f}, PENALTY_SECONDS)
                                         .SetEase(engine::Ease::OutSine));
        }
        // Inserted by time, the fade runs beside the slide: of 0.8 s in all, the beats take the
        // first 0.4 s and the fade the last 0.4 s.
        mPenaltySeq.Insert(PENALTY_SECONDS * 0.5f, tweens.Fade(*mPenaltyText, 0.0f, PENALTY_SECONDS * 0.5f));
    }
    mPenaltySeq.SetOwner(*this);
    mPenaltySeq.OnComplete([this] {
        if (mPenaltyText != nullptr) mPenaltyText->Owner().SetActive(false);
        // With the flag cleared, the check treats danger as newly entered and restarts the pulse
        // ShowPenalty stopped; with time enough left it just restores defColor.
        mDanger = false;
        dangerCheck();
    });
}

}  // namespace vellmoor::gameplay
