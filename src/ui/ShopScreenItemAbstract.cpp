/*
 * Binds a shop widget to the catalogue item whose ID equals its id, and forwards presses of its
 * button to whoever listens for OnBuyBtnClickEvent. Init() does the lookup, fills the texts and
 * wires the button; the screen then uses ItemData(), EnableItem() and StartAfterBuyAnim() while it
 * processes a purchase.
 */
#include "src/ui/ShopScreenItemAbstract.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/LocaKeys.h"
#include "src/content/LocalizationManager.h"
#include "src/shop/IPurchaseItemsConfig.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/RewardCoinImg.h"
#include "src/ui/UIManager.h"

namespace vellmoor::ui {

void ShopScreenItemAbstract::Awake() { Init(); }

void ShopScreenItemAbstract::OnDestroy() {
    if (btn != nullptr) btn->OnClickEvent.RemoveAll(this);
}

void ShopScreenItemAbstract::Init() {
    // Cleared first, so a repeated Init() with an unknown id cannot keep the previous item.
    mItem = nullptr;
    if (const shop::IPurchaseItemsConfig* catalogue = state::GlobalGameData::PurchaseItemsCfg()) {
        for (auto& item : catalogue->GetStoreItems()) {
            if (item->ID() == id) {
                mItem = item;
                break;
            }
        }
    }
    // A missing catalogue ends here too, just like an id that matches nothing.
    if (mItem == nullptr) {
        engine::Log::Error("[ShopScreenItemAbstract] no store item with id {}", id);
        Owner().SetActive(false);
        return;
    }
    if (amountText != nullptr) amountText->SetText(std::to_string(mItem->RewardCoins()));
    if (priceText != nullptr) priceText->SetText(content::LocalizationManager::GetLoca(content::LocaKeys::SHOP_NO_PRICE));
    if (coinIcon != nullptr) coinIcon->ResetCoin();
    if (btn != nullptr) {
        // Init() is public and also runs from Awake(); clearing first keeps one press from raising
        // the event twice.
        btn->OnClickEvent.RemoveAll(this);
        btn->OnClickEvent.Add(this, &ShopScreenItemAbstract::OnBtnClick);
    }
}

void ShopScreenItemAbstract::EnableItem(bool enable) {
    if (btn != nullptr) btn->SetInteractable(enable);
}

void ShopScreenItemAbstract::OnBtnClick() { OnBuyBtnClickEvent.Invoke(*this); }

void ShopScreenItemAbstract::StartAfterBuyAnim(std::function<void()> complete) {
    CoinsPanel* panel = UIManager::GetCoinsPanel();
    // With no icon or no panel to fly to, complete still runs, at once. ShopScreen waits for this
    // call with its items disabled, so dropping it would leave them disabled.
    if (coinIcon == nullptr || panel == nullptr || panel->coinIcon == nullptr) {
        if (complete) complete();
        return;
    }
    coinIcon->StartFlyAnim(true, panel->Owner(), panel->coinIcon->GetTransform().Position(),
                           std::move(complete));
}

}  // namespace vellmoor::ui
