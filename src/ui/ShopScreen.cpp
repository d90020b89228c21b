/*
 * Drives the shop popup from opening to close and turns a buy click into a purchase. Show()
 * subscribes to the items' buy events once the opening has ended. A click starts itemClick(),
 * which disables the items, follows the video or the store path by the item's type, then enables
 * them again. Both paths turn callbacks into a wait through a shared flag polled by WaitUntil.
 * Hide() fades the group, hides the screen and then reports the completions handed out by Show().
 */
#include "src/ui/ShopScreen.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/shop/ShopManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/AdAwait.h"
#include "src/ui/FadeSequence.h"
#include "src/ui/InstanceSlot.h"
#include "src/ui/ShopScreenItemAbstract.h"

namespace vellmoor::ui {

namespace {

using Analytics = analytics::GameEventsAnalyticsManager;
using ads::AdShowResTypes;
using ads::AdsManager;
using ads::PlacementId;

}  // namespace

ShopScreen* ShopScreen::Instance() { return InstanceSlot<ShopScreen>::Get(); }
void ShopScreen::SetInstance(ShopScreen* screen) { InstanceSlot<ShopScreen>::Set(screen); }

void ShopScreen::Awake() {
    if (closeBtn != nullptr) closeBtn->OnClickEvent.Add(this, &ShopScreen::onCloseClick);
}

void ShopScreen::OnDisable() { mSeq.Kill(); }

void ShopScreen::OnDestroy() {
    mSeq.Kill();
    if (closeBtn != nullptr) closeBtn->OnClickEvent.RemoveAll(this);
    for (ShopScreenItemAbstract* item : items) item->OnBuyBtnClickEvent.RemoveAll(this);
    InstanceSlot<ShopScreen>::ClearIf(this);
    BaseScreen::OnDestroy();
}

void ShopScreen::Kill() { mSeq.Kill(); }

engine::Completion<> ShopScreen::Show() {
    Kill();
    Owner().SetActive(true);
    if (cg != nullptr) cg->SetAlpha(0.0f);
    // The panel fades in with the window, not after it, so the shop is opaque once open.
    contentGroup = cg;
    Analytics::SendEvent__shop_open();
    showScreen(mBackFadeValue).Then([this] {
        for (ShopScreenItemAbstract* item : items) {
            // Show() may run again while the shop is open; removing first keeps one subscription,
            // so one click starts one purchase.
            item->OnBuyBtnClickEvent.Remove(this, &ShopScreen::onItemClick);
            item->OnBuyBtnClickEvent.Add(this, &ShopScreen::onItemClick);
        }
    });
    return mClosed.Add();
}

void ShopScreen::onCloseClick() {
    Analytics::SendEvent__shop_close();
    Hide();
}

void ShopScreen::Hide() {
    Kill();
    // The report waits for hideScreen(), so callers resume after the window has gone. Without a
    // canvas group there is nothing to fade and this runs at once.
    auto close = [this] { hideScreen().Then([this] { mClosed.ReportAll(); }); };
    if (cg == nullptr) {
        close();
        return;
    }
    mSeq = FadeSequence(*this, *cg, 0.0f, FADE_OUT_SECS);
    mSeq.OnComplete(close);
}

void ShopScreen::enableItems(bool enable) {
    for (ShopScreenItemAbstract* item : items) item->EnableItem(enable);
}

void ShopScreen::onItemClick(ShopScreenItemAbstract& item) {
    StartTask(itemClick(item), "itemClick");
}

engine::Task ShopScreen::itemClick(ShopScreenItemAbstract& item) {
    enableItems(false);
    const shop::IPurchaseItemStore* data = item.ItemData();
    if (data != nullptr && data->Type() == shop::PurchaseStoreProductTypes::Ad) {
        co_await videoProcess(item);
    } else if (data != nullptr) {
        co_await purchaseProcess(item);
    }
    // Reached on every outcome: an ad that is not ready or not rewarded only ends videoProcess(),
    // and an item without data skips both paths.
    enableItems(true);
}

engine::Task ShopScreen::videoProcess(ShopScreenItemAbstract& item) {
    if (!AdsManager::AdIsReady(PlacementId::add_coins)) co_return;
    // Read before the ad, so the amount passed to ShowAd is the amount credited after it.
    const int coins = item.ItemData()->RewardCoins();
    const AdShowResTypes outcome = co_await ads::AdsManager::ShowAd(PlacementId::add_coins, coins);
    if (!AdAwait::Rewarded(outcome)) co_return;
    // The callback shares ownership of the flag, so it can still write to it if this task has
    // already been stopped.
    const auto arrived = std::make_shared<bool>(false);
    const bool* a = arrived.get();
    item.StartAfterBuyAnim([arrived] { *arrived = true; });
    co_await engine::WaitUntil{[a] { return *a; }};
    state::GlobalGameData::IncreaseCoins(coins, AD_COINS_COMMENT);
    state::GlobalGameData::SaveImportant();
}

engine::Task ShopScreen::purchaseProcess(ShopScreenItemAbstract& item) {
    const auto done = std::make_shared<bool>(false);
    const bool* d = done.get();
    // The shop manager receives the coin flight as a wrapper for its credit step, so a credit
    // passed to it runs when the coins arrive. The last callback ends the wait for success and
    // failure alike.
    shop::ShopManager::BuyStoreItem(
        *item.ItemData(),
        [&item](std::function<void()> credit) { item.StartAfterBuyAnim(std::move(credit)); },
        [done](bool) { *done = true; });
    co_await engine::WaitUntil{[d] { return *d; }};
}

}  // namespace vellmoor::ui
