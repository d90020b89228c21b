/*
 * Mirrors the life count and the countdown from the global game state into two labels. Enabling
 * subscribes to both state events and then pushes the current values through the same handlers, so
 * labels and later updates share one path. Disabling drops the subscriptions, but the last count
 * seen is kept for the next comparison.
 */
#include "src/ui/LifePanel.h"

#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/IncrementAnim.h"
#include "src/ui/UIManager.h"

#include <string>

namespace vellmoor::ui {

void LifePanel::Awake() {
    for (engine::Button* button : buttons) {
        // Clears this panel's earlier handlers first, so a repeated Awake cannot make one press
        // open the screen twice.
        button->OnClickEvent.RemoveAll(this);
        button->OnClickEvent.Add(this, this, [] {
            UIManager::LifeRefillScreenShow(state::LifeRefillScreenPanelTypes::Lifes, nullptr,
                                            false);
        });
    }
    ResourcePanel::Awake();
}

void LifePanel::OnEnable() {
    state::GlobalGameData::OnLifeCountChangedEvent().Remove(this, &LifePanel::onLifeCountChanged);
    state::GlobalGameData::OnLifeCountChangedEvent().Add(this, &LifePanel::onLifeCountChanged);
    state::GlobalGameData::OnNextLifeSecsChanged().Remove(this, &LifePanel::onNextLifeSecsChanged);
    state::GlobalGameData::OnNextLifeSecsChanged().Add(this, &LifePanel::onNextLifeSecsChanged);
    // Events raised while the panel was disabled were missed, so the current values are read here.
    // A count that went from 3 to 5 meanwhile plays +2 now.
    onLifeCountChanged(state::GlobalGameData::LifeCount());
    onNextLifeSecsChanged(state::GlobalGameData::NextLifeCountSecs());
}

void LifePanel::OnDisable() {
    Kill();
    state::GlobalGameData::OnLifeCountChangedEvent().RemoveAll(this);
    state::GlobalGameData::OnNextLifeSecsChanged().RemoveAll(this);
}

void LifePanel::OnDestroy() {
    OnDisable();
    for (engine::Button* button : buttons) button->OnClickEvent.RemoveAll(this);
}

void LifePanel::onLifeCountChanged(int count) {
    if (lifeCounterText != nullptr) lifeCounterText->SetText(count < 0 ? std::string() : std::to_string(count));
    // A lastVal of -1 means no count has been seen yet, so the first value is shown without a
    // floating label. After that 3 to 5 gives IncreaseAnim(2), and 5 to 4 gives DecreaseAnim(1).
    if (lastVal != -1 && incrementAnim != nullptr) {
        if (count > lastVal) incrementAnim->IncreaseAnim(count - lastVal);
        if (count < lastVal) incrementAnim->DecreaseAnim(lastVal - count);
    }
    lastVal = count;
    if (count >= state::GlobalGameData::LifeCountMax()) showFull();
}

void LifePanel::onNextLifeSecsChanged(double secs) {
    if (timerText == nullptr) return;
    // At the cap no life is pending, so the seconds are ignored.
    if (state::GlobalGameData::LifeCount() >= state::GlobalGameData::LifeCountMax()) {
        showFull();
        return;
    }
    // A date already passed waits for the refill task's next step, which adds the life.
    timerText->SetText(engine::TimeSpan::FromSeconds(secs < 0.0 ? 0.0 : secs).FormatMinutesSeconds());
}

void LifePanel::showFull() {
    if (timerText != nullptr) timerText->SetText(content::LocalizationManager::GetLoca(FULL_KEY));
}

}  // namespace vellmoor::ui
