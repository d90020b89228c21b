/*
 * Shows one catalogue item, chosen by ItemID, as a shop cell with an amount, a price and up to two
 * buttons. Init finds the item and wires the buttons; a click then passes that item on through the
 * matching event, and the listeners do the actual buying or ad.
 */
#include "src/ui/LifeHintsShopElement.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/shop/IPurchaseItemsConfig.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::ui {

void LifeHintsShopElement::Start() { Init(); }

void LifeHintsShopElement::OnDestroy() {
    for (engine::Button* button : {adBtn, buyBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
}

void LifeHintsShopElement::Init() {
    // Cleared first, so a repeated Init cannot keep an item that has left the catalogue. The first
    // item with a matching id wins.
    mItemData = nullptr;
    if (const shop::IPurchaseItemsConfig* catalogue = state::GlobalGameData::PurchaseItemsCfg()) {
        for (auto& item : catalogue->GetLocalItems()) {
            if (item->ID() == ItemID) {
                mItemData = item;
                break;
            }
        }
    }
    if (mItemData == nullptr) {
        engine::Log::Error("[LifeHintsShopElement] no catalogue item with id {}", ItemID);
        // A missing catalogue ends here too: the cell hides itself and its buttons are not wired.
        Owner().SetActive(false);
        return;
    }
    if (amountText != nullptr) {
        amountText->SetText(
            engine::TextFormat::Format("+{0}", {static_cast<std::int64_t>(mItemData->Amount())}));
    }
    if (priceText != nullptr) priceText->SetText(std::to_string(mItemData->Price()));
    if (adBtn != nullptr) {
        adBtn->Owner().SetActive(mItemData->Ad());
        // Removing before adding keeps a single handler when Init runs again; two would fire the
        // event twice per click.
        adBtn->OnClickEvent.RemoveAll(this);
        adBtn->OnClickEvent.Add(this, &LifeHintsShopElement::onAdClick);
    }
    if (buyBtn != nullptr) {
        buyBtn->OnClickEvent.RemoveAll(this);
        buyBtn->OnClickEvent.Add(this, &LifeHintsShopElement::onBuyClick);
    }
    EnableElement(true);
}

// Changes only whether the buttons react; an ad button hidden by Init stays hidden.
void LifeHintsShopElement::EnableElement(bool enable) {
    for (engine::Button* button : {adBtn, buyBtn}) {
        if (button != nullptr) button->SetInteractable(enable);
    }
}

void LifeHintsShopElement::onBuyClick() {
    if (const auto item = mItemData) OnBuyClickedEvent.Invoke(*item);
}

void LifeHintsShopElement::onAdClick() {
    if (const auto item = mItemData) OnAdClickedEvent.Invoke(*item);
}

}  // namespace vellmoor::ui
