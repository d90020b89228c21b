// One offer of the refill screen: the catalogue item named by ItemID (lives or hints), its
// amount and price, a buy button and, when the item allows it, a video button. Init binds the
// element to its item and raises the element's events with it on a press; an ItemID that names
// no item of the catalogue leaves the element hidden, with a logged line.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/shop/IPurchaseItemLocal.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class LifeHintsShopElement final : public engine::Component {
public:
    engine::Event<const shop::IPurchaseItemLocal&> OnBuyClickedEvent;
    engine::Event<const shop::IPurchaseItemLocal&> OnAdClickedEvent;

    int ItemID = 0;
    engine::Text* amountText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Button* adBtn = nullptr;
    engine::Button* buyBtn = nullptr;

    /// The item offered, or nullptr before Init or when ItemID names none.
    const shop::IPurchaseItemLocal* ItemData() const { return mItemData.get(); }

    void Init();
    void EnableElement(bool enable);

    void Start() override;
    void OnDestroy() override;

private:
    void onBuyClick();
    void onAdClick();

    std::shared_ptr<const shop::IPurchaseItemLocal> mItemData;
};

}  // namespace vellmoor::ui
