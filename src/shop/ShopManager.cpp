/*
 * Runs purchases against the wallet or the store step. Buying a local item is static and needs no
 * manager, just the wallet passed in; buying a store item needs the live instance, which Awake
 * sets and OnDestroy clears, to run its task. The instance and the free-coins event are kept in
 * the World's statics.
 */
#include "src/shop/ShopManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace vellmoor::shop {
namespace {

struct ShopManagerStatics final {
    ShopManager* Instance = nullptr;
    engine::Event<> OnFreeCoinsScreenRequestedEvent;
};

ShopManagerStatics& statics() { return engine::World::Current().Static<ShopManagerStatics>(); }

}  // namespace

ShopManager* ShopManager::Instance() { return statics().Instance; }

engine::Event<>& ShopManager::OnFreeCoinsScreenRequestedEvent() { return statics().OnFreeCoinsScreenRequestedEvent; }

void ShopManager::Awake() { statics().Instance = this; }

void ShopManager::OnDestroy() {
    // A manager that woke later may have taken the place; destroying the older one must not clear
    // it.
    if (statics().Instance == this) statics().Instance = nullptr;
}

std::string ShopManager::SpendingComment(const IPurchaseItemLocal& item) {
    return fmt::format("{0}_X{1}", PurchaseLocalProductTypeName(item.ProductType()), item.Amount());
}

bool ShopManager::BuyLocalItem(const IPurchaseItemLocal& item, IWallet& wallet) {
    // Payment comes first, so a refusal returns before anything is granted. For Life with amount 2
    // and price 100, the wallet is asked for 100 coins with "Life_X2", then gains 2 lives.
    if (!wallet.DecreaseCoins(item.Price(), SpendingComment(item))) {
        OnFreeCoinsScreenRequestedEvent().Invoke();
        return false;
    }
    if (item.ProductType() == PurchaseLocalProductTypes::Life) {
        wallet.IncreaseLifeCount(item.Amount());
    } else {
        wallet.IncreaseBoosterHint(item.Amount());
    }
    // The coins spent and the item bought are saved together, at once.
    wallet.SaveNow();
    return true;
}

void ShopManager::BuyStoreItem(const IPurchaseItemStore& item, BeforeRewardAction /*beforeRewardAction*/,
                               CompleteCallback complete) {
    ShopManager* manager = Instance();
    if (manager == nullptr) {
        engine::Log::Warning("[ShopManager] no shop manager; store item {} not bought", item.ID());
        if (complete) complete(false);
        return;
    }
    // The callback is moved into the task, which takes it by value, so it does not depend on the
    // caller's variables.
    manager->StartTask(manager->buyStoreItem(std::move(complete)), "BuyStoreItem");
}

engine::Task ShopManager::buyStoreItem(CompleteCallback complete) {
    // No store is connected: the purchase step finishes at once, unsuccessful, so nothing is
    // charged and the reward continuation is never offered.
    if (complete) complete(false);
    // Makes the function a coroutine, as its Task result requires.
    co_return;
}

}  // namespace vellmoor::shop
