/*
 * Buys items through ShopManager and checks the coins, lives and hints in the global game state,
 * the events sent and the callbacks made. A local item is paid for in coins and granted at once,
 * or refused with a request for the free coins screen. A store item reports its outcome through a
 * callback, and here it fails both with and without a manager in the scene.
 */
#include "src/shop/ShopManager.h"

#include "src/shop/PurchaseLocalItem.h"
#include "src/shop/PurchaseStoreItem.h"
#include "src/state/GameDataWallet.h"
#include "src/state/GlobalGameData.h"
#include "tests/src/support/StateTestWorld.h"

#include <gtest/gtest.h>

namespace vellmoor::shop {
namespace {

using G = state::GlobalGameData;

PurchaseLocalItem item(const char* type, int amount, int price) {
    PurchaseLocalItem i;
    i.product_type = type;
    i.amount = amount;
    i.price = price;
    return i;
}

TEST(ShopManager, BuyLocalItemPaysAndGrantsOrAsksForFreeCoins) {
    test::StateTestWorld w;
    w.CaptureEvents();
    int freeCoins = 0;
    ShopManager::OnFreeCoinsScreenRequestedEvent().Add(&freeCoins, &freeCoins, [&freeCoins] { ++freeCoins; });
    G::SetLifeCountMax(3);
    G::SetLifeCount(1);
    G::SetBoosterHintCount(0);
    const PurchaseLocalItem lives = item("life", 2, 900);
    state::GameDataWallet wallet;

    // One coin below the price: the purchase is refused, the screen is requested once, and coins
    // and lives stay as they were.
    G::SetCoinsCount(899);
    EXPECT_FALSE(ShopManager::BuyLocalItem(lives, wallet));
    EXPECT_EQ(freeCoins, 1);
    EXPECT_EQ(G::CoinsCount(), 899);
    EXPECT_EQ(G::LifeCount(), 1);

    // Having exactly the price is enough. 900 coins become 0, and 1 life plus 2 makes 3, which
    // just reaches the maximum set above.
    G::SetCoinsCount(900);
    EXPECT_TRUE(ShopManager::BuyLocalItem(lives, wallet));
    EXPECT_EQ(G::CoinsCount(), 0);
    EXPECT_EQ(G::LifeCount(), 3);
    G::SetCoinsCount(500);
    EXPECT_TRUE(ShopManager::BuyLocalItem(item("hint", 3, 300), wallet));
    EXPECT_EQ(G::BoosterHintCount(), 3);
    EXPECT_EQ(freeCoins, 1);

    w.Step(2);
    // Three purchases were tried but two events are expected, so the refused one is not reported
    // as spending.
    EXPECT_EQ(w.EventTexts("item_name"),
              (std::vector<std::string>{"game_decrease_currency:life_x2", "game_decrease_currency:hint_x3"}));
    EXPECT_EQ(ShopManager::SpendingComment(lives), "Life_X2");
}

TEST(ShopManager, BuyStoreItemReportsFailureOnceAndChangesNothing) {
    test::StateTestWorld w;
    PurchaseStoreItem pack;
    pack.reward_coins = 1000;
    G::SetCoinsCount(10);
    std::vector<bool> results;
    int offered = 0;
    const auto buy = [&] {
        // This callback would receive a continuation. The count staying at 0 shows that a failing
        // purchase does not reach it.
        ShopManager::BuyStoreItem(pack, [&offered](std::function<void()>) { ++offered; },
                                  [&results](bool ok) { results.push_back(ok); });
    };
    buy();  // no shop manager in the scene
    w.World().CreateObject("ShopManager").AddComponent<ShopManager>();
    ASSERT_NE(ShopManager::Instance(), nullptr);
    buy();
    // The extra steps give a late or repeated report time to show up, so exactly one false per
    // call is proved.
    w.Step(3);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(G::CoinsCount(), 10);
}

}  // namespace
}  // namespace vellmoor::shop
