// The base of the shop's item widgets: the catalogue coin pack named by id, its coins and a
// button that raises OnBuyBtnClickEvent with the widget. After a successful buy the widget's
// coin icon flies to the coins panel. A widget whose id names no store item of the catalogue
// hides itself with a logged line: there is nothing it could sell.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/shop/IPurchaseItemStore.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class RewardCoinImg;

class ShopScreenItemAbstract : public engine::Component {
public:
    engine::Event<ShopScreenItemAbstract&> OnBuyBtnClickEvent;

    int id = 0;
    engine::Text* amountText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Button* btn = nullptr;
    RewardCoinImg* coinIcon = nullptr;

    /// The store item shown, or nullptr when id names none.
    const shop::IPurchaseItemStore* ItemData() const { return mItem.get(); }

    void Init();
    void EnableItem(bool enable);
    /// The coins fly to the coins panel; complete runs when they have arrived.
    virtual void StartAfterBuyAnim(std::function<void()> complete);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBtnClick();

    std::shared_ptr<const shop::IPurchaseItemStore> mItem;
};

}  // namespace vellmoor::ui
