#include "src/ui/FreeCoinsScreen.h"

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdsManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/AdAwait.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/RewardCoinImg.h"
#include "src/ui/UIManager.h"

namespace vellmoor::ui {

namespace {

using ads::AdShowResTypes;
using ads::AdsManager;
using ads::PlacementId;

struct FreeCoinsSlot final {
    FreeCoinsScreen* Live = nullptr;
};

FreeCoinsSlot& slot() { return engine::World::Current().Static<FreeCoinsSlot>(); }

}  // namespace

FreeCoinsScreen* FreeCoinsScreen::Instance() { return slot().Live; }
void FreeCoinsScreen::SetInstance(FreeCoinsScreen* screen) { slot().Live = screen; }

void FreeCoinsScreen::Awake() {
    if (getbtn != nullptr) getbtn->OnClickEvent.Add(this, &FreeCoinsScreen::onGetClick);
    if (closebtn != nullptr) closebtn->OnClickEvent.Add(this, &FreeCoinsScreen::Hide);
    if (coinIcon != nullptr) coinIcon->Owner().SetActive(false);
}

void FreeCoinsScreen::OnDestroy() {
    for (engine::Button* button : {getbtn, closebtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    if (slot().Live == this) slot().Live = nullptr;
    BaseScreen::OnDestroy();
}

void FreeCoinsScreen::setButtonsInteractable(bool interactable) {
    for (engine::Button* button : {getbtn, closebtn}) {
        if (button != nullptr) button->SetInteractable(interactable);
    }
}

void FreeCoinsScreen::Show(std::function<void()> onStartHide) {
    mOnHideCallback = std::move(onStartHide);
    if (countText != nullptr) {
        countText->SetText(engine::TextFormat::Format(
            "+{0}", {static_cast<std::int64_t>(GlobalGameData::CoinsForReward())}));
    }
    setButtonsInteractable(true);
    showScreen(nullptr, mBackFadeValue);
}

void FreeCoinsScreen::Hide() {
    setButtonsInteractable(false);
    StopAllTasks();
    hideScreen(nullptr);
    if (mOnHideCallback) std::exchange(mOnHideCallback, nullptr)();
}

void FreeCoinsScreen::onGetClick() { StartTask(watchVideo(), "watchVideo"); }

engine::Task FreeCoinsScreen::watchVideo() {
    setButtonsInteractable(false);
    if (!AdsManager::AdIsReady(PlacementId::add_coins)) {
        setButtonsInteractable(true);
        co_return;
    }
    const int coins = GlobalGameData::CoinsForReward();
    AdShowResTypes outcome = AdShowResTypes::NotReady;
    co_await AdAwait::Show(PlacementId::add_coins, coins, outcome);
    if (!AdAwait::Rewarded(outcome)) {
        setButtonsInteractable(true);
        co_return;
    }
    CoinsPanel* panel = UIManager::GetCoinsPanel();
    if (coinIcon != nullptr && panel != nullptr && panel->coinIcon != nullptr) {
        coinIcon->Owner().SetActive(true);
        const auto arrived = std::make_shared<bool>(false);
        const bool* a = arrived.get();
        coinIcon->StartFlyAnim(false, panel->Owner(), panel->coinIcon->GetTransform().Position(),
                               [arrived] { *arrived = true; });
        co_await engine::WaitUntil{[a] { return *a; }};
        coinIcon->ResetCoin();
        coinIcon->Owner().SetActive(false);
    }
    GlobalGameData::IncreaseCoins(coins, COMMENT);
    setButtonsInteractable(true);
}

}  // namespace vellmoor::ui
