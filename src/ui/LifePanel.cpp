#include "src/ui/LifePanel.h"

#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"

#include <string>

namespace vellmoor::ui {

void LifePanel::OnEnable() {
    GlobalGameData::OnLifeCountChangedEvent().Remove(this, &LifePanel::onLifeCountChanged);
    GlobalGameData::OnLifeCountChangedEvent().Add(this, &LifePanel::onLifeCountChanged);
    GlobalGameData::OnNextLifeSecsChanged().Remove(this, &LifePanel::onNextLifeSecsChanged);
    GlobalGameData::OnNextLifeSecsChanged().Add(this, &LifePanel::onNextLifeSecsChanged);
    onLifeCountChanged(GlobalGameData::LifeCount());
    onNextLifeSecsChanged(GlobalGameData::NextLifeCountSecs());
}

void LifePanel::OnDisable() {
    GlobalGameData::OnLifeCountChangedEvent().RemoveAll(this);
    GlobalGameData::OnNextLifeSecsChanged().RemoveAll(this);
}

void LifePanel::OnDestroy() { OnDisable(); }

void LifePanel::onLifeCountChanged(int count) {
    if (lifeCounterText != nullptr) lifeCounterText->SetText(count < 0 ? std::string() : std::to_string(count));
}

void LifePanel::onNextLifeSecsChanged(double secs) {
    if (timerText == nullptr) return;
    const bool full = GlobalGameData::LifeCount() >= GlobalGameData::LifeCountMax();
    timerText->SetText(full || secs < 0.0 ? std::string() : engine::TimeSpan::FromSeconds(secs).FormatMinutesSeconds());
}

}  // namespace vellmoor::ui
