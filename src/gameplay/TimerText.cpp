#include "src/gameplay/TimerText.h"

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

void TimerText::OnDestroy() { GlobalGameData::OnTimerUpdateEvent().RemoveAll(this); }

void TimerText::show(int seconds) {
    mTimerSecs = seconds;
    if (mText != nullptr) {
        mText->SetText(Format(seconds));
        mText->SetColor(engine::Color::White());
    }
}

}  // namespace vellmoor::game
