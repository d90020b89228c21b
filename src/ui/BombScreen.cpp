/*
 * Opens the bomb offer and turns button presses into calls of the stored callback. Handlers live
 * from Awake to OnDestroy, while the video button's place in the connectivity check follows
 * enabling and disabling. A video press calls back directly, but a close press goes through the
 * manager's hide first and calls back from its completion.
 */
#include "src/ui/BombScreen.h"

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/InternetChecker.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::ui {

using Analytics = analytics::GameEventsAnalyticsManager;

void BombScreen::Awake() {
    if (adBtn != nullptr) adBtn->OnClickEvent.Add(this, &BombScreen::onAdClick);
    if (closeBtn != nullptr) closeBtn->OnClickEvent.Add(this, &BombScreen::onCloseClick);
}

void BombScreen::OnEnable() { content::InternetChecker::RegisterButton(adBtn); }

void BombScreen::OnDisable() { content::InternetChecker::UnregisterButton(adBtn); }

void BombScreen::OnDestroy() {
    for (engine::Button* button : {adBtn, closeBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    UIManager::RegisterBombScreen(nullptr);
    // Needed besides the steps above, because the base removes the screen from the popup stack and
    // calls off what it still owed.
    BaseScreen::OnDestroy();
}

void BombScreen::Show(std::function<void(BtnTypes)> onBtnClick) {
    mOnBtnClickCallback = std::move(onBtnClick);
    // Undoes a lock left from an earlier show. It comes before showScreen, which activates the
    // object and so registers the button with the connectivity check.
    if (adBtn != nullptr) adBtn->SetInteractable(true);
    if (helpDescrText != nullptr) {
        helpDescrText->SetText(content::LocalizationManager::GetLocaCount(HELP_DESCR_KEY, state::GlobalGameData::RewardHintBombMode()));
    }
    showScreen(mBackFadeValue);
    Analytics::SendEvent__level_lose_popup(state::GlobalGameData::Level(),
                                           Analytics::LevelLosePopupReasonTypes::bomb);
    Analytics::SendEvent__offer_show_popup(Analytics::OfferShowPopupTypes::no_bomb);
}

engine::Completion<> BombScreen::Hide() { return hideScreen(); }

void BombScreen::onAdClick() {
    // Calling an empty std::function throws, so a press without a callback is ignored.
    if (mOnBtnClickCallback) mOnBtnClickCallback(BtnTypes::AdBtn);
}

void BombScreen::onCloseClick() {
    // Closed through the UI manager, which also gives back the lives panel the show took.
    UIManager::BombScreenHide().Then([this] {
        // Taken only when the hide has ended. If several presses wait for it, the first
        // continuation gets the callback and the others find it empty. Moving it out before the
        // call also lets the callback open the screen again with a new one.
        auto callback = std::move(mOnBtnClickCallback);
        mOnBtnClickCallback = nullptr;
        if (callback) callback(BtnTypes::CloseBtn);
    });
}

}  // namespace vellmoor::ui
