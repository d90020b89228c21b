// Carries out purchases. Local items are paid from the coin balance of the wallet given; store
// items go through a store step that no store is connected to, so it always reports failure
// and nothing is charged or granted.
//
// ShopManager is a scene object; the live one is the class-level instance, and BuyStoreItem
// runs its task on it (with no manager, the purchase fails at once). When a local item cannot
// be paid, OnFreeCoinsScreenRequestedEvent asks the screens to offer free coins.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/task/Task.h"
#include "src/shop/IPurchaseItemLocal.h"
#include "src/shop/IPurchaseItemStore.h"
#include "src/shop/IWallet.h"

#include <functional>
#include <string>

namespace vellmoor::shop {

class ShopManager final : public engine::Component {
public:
    /// Receives the continuation to run when the caller is ready for the reward to be credited.
    using BeforeRewardAction = std::function<void(std::function<void()> credit)>;
    using CompleteCallback = std::function<void(bool success)>;

    static ShopManager* Instance();
    /// Fired when a local item could not be paid: the free-coins screen should open.
    static engine::Event<>& OnFreeCoinsScreenRequestedEvent();

    /// The spending comment of a local item: "<product type>_X<amount>" ("Life_X2").
    static std::string SpendingComment(const IPurchaseItemLocal& item);
    /// Takes the price from wallet and grants the item; false, nothing spent, and the
    /// free-coins request when the balance is short.
    static bool BuyLocalItem(const IPurchaseItemLocal& item, IWallet& wallet);
    /// Buys a coin pack through the store; complete reports the outcome exactly once.
    static void BuyStoreItem(const IPurchaseItemStore& item, BeforeRewardAction beforeRewardAction,
                             CompleteCallback complete);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task buyStoreItem(CompleteCallback complete);
};

}  // namespace vellmoor::shop
