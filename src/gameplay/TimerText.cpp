#include "src/gameplay/TimerText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"

#include <fmt/format.h>

namespace vellmoor::game {

std::string TimerText::Format(int seconds) {
    const int s = seconds < 0 ? 0 : seconds;
    return fmt::format("{}:{:02}", (s / 60) % 60, s % 60);
}

void TimerText::Awake() {
    auto& changed = GlobalGameData::OnTimerUpdateEvent();
    changed.Remove(this, &TimerText::show);
    changed.Add(this, &TimerText::show);
    show(GlobalGameData::Timer());
}

void TimerText::OnEnable() { show(GlobalGameData::Timer()); }

void TimerText::OnDestroy() {
    mTutorSeq.Kill();
    GlobalGameData::OnTimerUpdateEvent().RemoveAll(this);
}

void TimerText::StartTutorAnim() {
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
    if (mText != nullptr) {
        mText->SetText(Format(seconds));
        mText->SetColor(defColor);
    }
}

}  // namespace vellmoor::game
