/*
 * Runs the popup that pays coins for a rewarded video and also leads to the shop. Show fills in
 * the amount, enables the buttons and returns a completion that Hide reports. A press on the get
 * button starts watchVideo as a task, which goes through the ad, the coin flight, the credit and
 * the save in that order. Hide stops running tasks, so the buttons stay off while the video flow
 * is under way.
 */
#include "src/ui/FreeCoinsScreen.h"

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdsManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/AdAwait.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/InstanceSlot.h"
#include "src/ui/RewardCoinImg.h"
#include "src/ui/ShopScreen.h"
#include "src/ui/UIManager.h"

namespace vellmoor::ui {

namespace {

using ads::AdShowResTypes;
using ads::AdsManager;
using ads::PlacementId;

}  // namespace

FreeCoinsScreen* FreeCoinsScreen::Instance() { return InstanceSlot<FreeCoinsScreen>::Get(); }
void FreeCoinsScreen::SetInstance(FreeCoinsScreen* screen) {
    InstanceSlot<FreeCoinsScreen>::Set(screen);
}

void FreeCoinsScreen::Awake() {
    if (getbtn != nullptr) getbtn->OnClickEvent.Add(this, &FreeCoinsScreen::onGetClick);
    if (closebtn != nullptr) closebtn->OnClickEvent.Add(this, &FreeCoinsScreen::Hide);
    if (shopBtn != nullptr) shopBtn->OnClickEvent.Add(this, &FreeCoinsScreen::onShopClick);
    // The icon is only needed for the flight, so it stays hidden until watchVideo shows it.
    if (coinIcon != nullptr) coinIcon->Owner().SetActive(false);
}

void FreeCoinsScreen::OnDestroy() {
    for (engine::Button* button : {getbtn, closebtn, shopBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    InstanceSlot<FreeCoinsScreen>::ClearIf(this);
    BaseScreen::OnDestroy();
}

void FreeCoinsScreen::setButtonsInteractable(bool interactable) {
    for (engine::Button* button : {getbtn, closebtn, shopBtn}) {
        if (button != nullptr) button->SetInteractable(interactable);
    }
}

engine::Completion<> FreeCoinsScreen::Show() {
    if (countText != nullptr) {
        countText->SetText(engine::TextFormat::Format(
            "+{0}", {static_cast<std::int64_t>(state::GlobalGameData::CoinsForReward())}));
    }
    // Hide leaves the buttons off, so each showing has to turn them on again.
    setButtonsInteractable(true);
    showScreen(mBackFadeValue);
    return mClosing.Add();
}

void FreeCoinsScreen::Hide() {
    // Buttons go off first so that no click starts a new flow on a closing screen. Whoever waits
    // on Show is told last, after hideScreen has been called.
    setButtonsInteractable(false);
    StopAllTasks();
    hideScreen();
    mClosing.ReportAll();
}

void FreeCoinsScreen::onShopClick() {
    // The shop is opened without hiding this screen, and the result of its Show is not awaited.
    if (ShopScreen* shop = ShopScreen::Instance()) {
        shop->Show();
    } else {
        engine::Log::Error("[FreeCoinsScreen] no shop screen registered");
    }
}

void FreeCoinsScreen::onGetClick() { StartTask(watchVideo(), "watchVideo"); }

engine::Task FreeCoinsScreen::watchVideo() {
    setButtonsInteractable(false);
    // With no video ready the press has no other effect: the buttons come back and nothing is
    // credited.
    if (!AdsManager::AdIsReady(PlacementId::add_coins)) {
        setButtonsInteractable(true);
        co_return;
    }
    // The amount is read once, before the wait, so the sum passed to the ad and the sum credited
    // later are the same number.
    const int coins = state::GlobalGameData::CoinsForReward();
    const AdShowResTypes outcome = co_await ads::AdsManager::ShowAd(PlacementId::add_coins, coins);
    if (!AdAwait::Rewarded(outcome)) {
        setButtonsInteractable(true);
        co_return;
    }
    CoinsPanel* panel = UIManager::GetCoinsPanel();
    // The flight is only for show: if the icon, the panel or the panel's icon is missing, it is
    // skipped and the coins are still credited.
    if (coinIcon != nullptr && panel != nullptr && panel->coinIcon != nullptr) {
        coinIcon->Owner().SetActive(true);
        // The callback holds its own share of the flag, so it can still write to it if the task
        // has been stopped meanwhile. The wait below reads through a plain pointer, which stays
        // valid because this coroutine keeps arrived alive.
        const auto arrived = std::make_shared<bool>(false);
        const bool* a = arrived.get();
        coinIcon->StartFlyAnim(false, panel->Owner(), panel->coinIcon->GetTransform().Position(),
                               [arrived] { *arrived = true; });
        co_await engine::WaitUntil{[a] { return *a; }};
        // Puts the icon back in its resting state and hides it, ready for another video during the
        // same showing.
        coinIcon->ResetCoin();
        coinIcon->Owner().SetActive(false);
    }
    // The credit waits until the coin has landed, and the save follows at once. The buttons return
    // last, so a second video cannot start before the first is paid out.
    state::GlobalGameData::IncreaseCoins(coins, COMMENT);
    state::GlobalGameData::SaveImportant();
    setButtonsInteractable(true);
}

}  // namespace vellmoor::ui
