/*
 * Keeps the hint button's count, badges and tappable state in step with the global hint count and
 * a lock counter. Start subscribes to count changes and pushes the current count through the same
 * handler, so first display and later updates share one path. Two sequences run independently:
 * mSeq scales the whole button, mCountSeq only a badge.
 */
#include "src/gameplay/BoosterHintBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"

#include <string>

namespace vellmoor::gameplay {

BoosterHintBtn::BoosterHintBtn(engine::Button* btn, engine::Text* countText, engine::GameObject* counterPanel,
                               engine::GameObject* adsPanel)
    : mBtn(btn), mCountText(countText), mCounterPanel(counterPanel), mAdsPanel(adsPanel) {}

void BoosterHintBtn::Awake() {
    if (mBtn != nullptr) {
        mBtn->OnClickEvent.Remove(this, &BoosterHintBtn::onButtonClick);
        mBtn->OnClickEvent.Add(this, &BoosterHintBtn::onButtonClick);
    }
}

void BoosterHintBtn::Start() {
    auto& changed = state::GlobalGameData::OnBoosterHintCountChangedEvent();
    changed.Remove(this, &BoosterHintBtn::onCountChanged);
    changed.Add(this, &BoosterHintBtn::onCountChanged);
    onCountChanged(state::GlobalGameData::BoosterHintCount());
}

void BoosterHintBtn::OnDestroy() {
    mSeq.Kill();
    mCountSeq.Kill();
    // The count event belongs to the global game data rather than to this button, so its
    // subscription must be removed here.
    state::GlobalGameData::OnBoosterHintCountChangedEvent().RemoveAll(this);
    if (mBtn != nullptr) mBtn->OnClickEvent.RemoveAll(this);
}

void BoosterHintBtn::onCountChanged(int count) {
    if (mCountText != nullptr) mCountText->SetText(std::to_string(count));
    if (mAdsPanel != nullptr) mAdsPanel->SetActive(count == 0);
    if (mCounterPanel != nullptr) mCounterPanel->SetActive(count > 0);
    // The initial -1 keeps the first display from counting as a fall. After that 3 to 2 pops the
    // counter, 1 to 0 pops the ads panel that has just replaced it, and 2 to 5 only updates the
    // text.
    const bool fell = mShownCount >= 0 && count < mShownCount;
    mShownCount = count;
    if (!fell) return;
    engine::GameObject* badge = count > 0 ? mCounterPanel : mAdsPanel;
    if (badge == nullptr) return;
    mCountSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    auto& t = badge->GetTransform();
    // The badge jumps to 1.5 at once and the tween brings it back to 1, so a new pop need not care
    // where a killed one stopped.
    t.SetLocalScale({COUNT_POP_SCALE, COUNT_POP_SCALE, 1.0f});
    mCountSeq = tweens.CreateSequence();
    mCountSeq.Append(tweens.Scale(t, 1.0f, COUNT_POP_SECONDS).SetEase(engine::Ease::OutBack));
    mCountSeq.SetOwner(*this);
}

void BoosterHintBtn::onButtonClick() {
    if (Tappable()) OnClick.Invoke();
}

void BoosterHintBtn::EnableBtn(bool enable) {
    // Locks are counted, not switched: two disables raise 0 to 2, and two enables are then needed
    // before the button is tappable.
    mLockCounter += enable ? -1 : 1;
    if (mBtn != nullptr) mBtn->SetInteractable(Tappable());
    mSeq.Kill();
    // A nudge killed partway would otherwise leave the button slightly enlarged.
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void BoosterHintBtn::IdleAnim() {
    mSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    auto& t = GetTransform();
    mSeq = tweens.CreateSequence();
    // Plays once for 4 x 0.15 = 0.6 seconds, without looping.
    for (int i = 0; i < 2; ++i) {
        mSeq.Append(tweens.Scale(t, 1.1f, 0.15f).SetEase(engine::Ease::OutSine));
        mSeq.Append(tweens.Scale(t, 1.0f, 0.15f).SetEase(engine::Ease::InSine));
    }
    mSeq.SetOwner(*this);
}

}  // namespace vellmoor::gameplay
