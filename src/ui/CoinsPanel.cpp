/*
 * Keeps the label equal to the balance and starts the floating animation when it falls.
 */
#include "src/ui/CoinsPanel.h"

#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/IncrementAnim.h"

#include <string>

namespace vellmoor::ui {

void CoinsPanel::OnEnable() {
    // Removed first, so a repeated OnEnable cannot subscribe twice.
    state::GlobalGameData::OnCoinsCountChangedEvent().Remove(this,
                                                             &CoinsPanel::onCoinsCountChanged);
    state::GlobalGameData::OnCoinsCountChangedEvent().Add(this, &CoinsPanel::onCoinsCountChanged);
    // Called by hand to catch up with changes made while the panel was disabled.
    onCoinsCountChanged(state::GlobalGameData::CoinsCount());
}

void CoinsPanel::OnDisable() {
    Kill();
    state::GlobalGameData::OnCoinsCountChangedEvent().RemoveAll(this);
}

void CoinsPanel::OnDestroy() { OnDisable(); }

void CoinsPanel::onCoinsCountChanged(int count) {
    // A negative count shows an empty label.
    if (coinsText != nullptr) coinsText->SetText(count < 0 ? std::string() : std::to_string(count));
    // Must run before mCurValue is overwritten: a fall from 50 to 30 passes 20.
    if (count < mCurValue && incrementAnim != nullptr) incrementAnim->DecreaseAnim(mCurValue - count);
    mCurValue = count;
}

}  // namespace vellmoor::ui
