/*
 * Fills in the offer, opens it and passes button presses to the callback given to Show. Awake
 * attaches the two click handlers and OnDestroy detaches them, while enabling and disabling add
 * the video button to the connectivity check and take it out again. The stored callback is the
 * only state added to the base screen: the video handler leaves it in place and the close handler
 * consumes it.
 */
#include "src/ui/AddTimeScreen.h"

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/DeviceTools.h"
#include "src/content/InternetChecker.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"
#include "src/state/LevelDiff.h"

namespace vellmoor::ui {

using Analytics = analytics::GameEventsAnalyticsManager;

std::string AddTimeScreen::GetBtnKey(int rewardSecs) {
    return GET_BTN_KEY_PREFIX +
           std::to_string(content::DeviceTools::GetDeclensionForAllDigit(rewardSecs));
}

void AddTimeScreen::Awake() {
    if (AdsBtn != nullptr) AdsBtn->OnClickEvent.Add(this, &AddTimeScreen::onAdsClick);
    if (closeBtn != nullptr) closeBtn->OnClickEvent.Add(this, &AddTimeScreen::onCloseClick);
}

void AddTimeScreen::OnEnable() { content::InternetChecker::RegisterButton(AdsBtn); }

void AddTimeScreen::OnDisable() { content::InternetChecker::UnregisterButton(AdsBtn); }

void AddTimeScreen::OnDestroy() {
    for (engine::Button* button : {AdsBtn, closeBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    UIManager::RegisterAddTimeScreen(nullptr);
    // The base teardown must still run: it kills the animation, calls off pending completions and
    // takes the screen off the popup stack.
    BaseScreen::OnDestroy();
}

void AddTimeScreen::Show(std::function<void(BtnTypes)> onBtnClickCallback) {
    mBtnClickCallback = std::move(onBtnClickCallback);
    // A missing level counts as standard mode, so both rewards can still be read.
    const auto level = state::GlobalGameData::LevelDifficulty();
    const bool bomb = level != nullptr && level->GetMode() == state::ModeTypes::bomb;
    const int time = bomb ? state::GlobalGameData::RewardTimeBombMode()
                          : state::GlobalGameData::RewardTimeStandartMode();
    const int hints = bomb ? state::GlobalGameData::RewardHintBombMode()
                           : state::GlobalGameData::RewardHintStandartMode();
    // The time is used twice: its plural form picks the key, and the number itself fills the text.
    if (adsBtnText != nullptr)
        adsBtnText->SetText(content::LocalizationManager::GetLocaFormat(
            GetBtnKey(time), {static_cast<std::int64_t>(time)}));
    if (helpDescrText != nullptr)
        helpDescrText->SetText(content::LocalizationManager::GetLocaCount(HELP_DESCR_KEY, hints));
    showScreen(mBackFadeValue);
    Analytics::SendEvent__level_lose_popup(state::GlobalGameData::Level(),
                                           Analytics::LevelLosePopupReasonTypes::time_up);
    Analytics::SendEvent__offer_show_popup(Analytics::OfferShowPopupTypes::add_time);
}

engine::Completion<> AddTimeScreen::Hide() { return hideScreen(); }

void AddTimeScreen::onAdsClick() {
    if (mBtnClickCallback) mBtnClickCallback(BtnTypes::AdsBtn);
}

void AddTimeScreen::onCloseClick() {
    // Moved out before the call, so a second press finds nothing, and a callback that calls Show
    // again does not have its new callback wiped afterwards.
    auto callback = std::move(mBtnClickCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    mBtnClickCallback = nullptr;
    if (callback) callback(BtnTypes::CloseBtn);
}

}  // namespace vellmoor::ui
