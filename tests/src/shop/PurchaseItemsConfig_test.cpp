/*
 * Reads the shop catalogue and checks how its entries become local and store items, which defaults
 * apply, and how the end of the offers is kept in the preferences. StateTestWorld supplies the
 * clock, preferences and resources. Because a loaded catalogue is cached, a test has to override
 * the resource before the first Load, or relaunch the world to make the shop read its stored state
 * again.
 */
#include "src/shop/PurchaseItemsConfig.h"

#include "src/shop/ConfigsLoader.h"
#include "tests/src/support/StateTestWorld.h"

#include <gtest/gtest.h>

namespace vellmoor::shop {
namespace {

using engine::TimeSpan;

TEST(PurchaseItemsConfig, MapsTheCatalogueWithExactTypeNamesAndDefaults) {
    test::StateTestWorld w;
    const IPurchaseItemsConfig& catalogue = ConfigsLoader::GetPurchaseItemsConfig();
    const auto local = catalogue.GetLocalItems();
    ASSERT_EQ(local.size(), 3u);
    EXPECT_EQ(local[0]->ID(), 1);
    EXPECT_EQ(local[0]->ProductType(), PurchaseLocalProductTypes::Hint);
    EXPECT_EQ(local[0]->Amount(), 3);
    EXPECT_EQ(local[0]->Price(), 300);
    EXPECT_TRUE(local[0]->Ad());
    EXPECT_EQ(local[1]->ProductType(), PurchaseLocalProductTypes::Life);
    EXPECT_FALSE(local[1]->Ad());  // "ad": 2 is not 1
    // Product type names are matched with their case, and an unmatched one becomes Hint instead of
    // dropping the item.
    EXPECT_EQ(local[2]->ProductType(), PurchaseLocalProductTypes::Hint);  // "Life" with a capital L

    const auto store = catalogue.GetStoreItems();
    ASSERT_EQ(store.size(), 5u);
    const PurchaseStoreProductTypes types[] = {PurchaseStoreProductTypes::Standard, PurchaseStoreProductTypes::Offer,
                                               PurchaseStoreProductTypes::Offer, PurchaseStoreProductTypes::Ad,
                                               PurchaseStoreProductTypes::Standard};
    for (std::size_t i = 0; i < store.size(); ++i) EXPECT_EQ(store[i]->Type(), types[i]) << i;
    EXPECT_EQ(store[0]->RewardCoins(), 1000);
    EXPECT_EQ(store[3]->RewardCoins(), 500);
    EXPECT_FALSE(store[1]->IsPurchased());

    // Comparing addresses proves that both ways of asking give the same cached object.
    EXPECT_EQ(&PurchaseItemsConfig::Load(), &catalogue);  // cached
    auto copy = catalogue.GetLocalItems();
    // The caller owns the returned list, so emptying it must leave the catalogue at three items.
    copy.clear();
    EXPECT_EQ(catalogue.GetLocalItems().size(), 3u);
}

TEST(PurchaseItemsConfig, OffersShareOneEndMomentStoredOnceAndNeverRenewed) {
    test::StateTestWorld w;
    // The test clock stands still until Advance, so end moments can be compared exactly.
    const engine::DateTime start = w.Clock().UtcNow();
    const auto store = PurchaseItemsConfig::Load().GetStoreItems();
    const engine::DateTime end = start + TimeSpan::FromHours(30);  // the first offer's length
    EXPECT_EQ(store[1]->EndDate(), end);
    // The second offer does not get an end of its own: both use the moment derived from the first
    // offer.
    EXPECT_EQ(store[2]->EndDate(), end);
    EXPECT_EQ(store[0]->EndDate(), start);  // not an offer: the creation moment
    EXPECT_EQ(w.Prefs().GetString(PurchaseStoreItem::SAVEDATA_OFFER_END_DATE), end.ToTicksString());
    // Two offers are created, but the shared end is saved a single time.
    EXPECT_EQ(w.Prefs().SaveCount(), 1);
    // One second into the offer, 30 hours minus 1 second are left, hence 29:59:59.
    EXPECT_EQ((store[1]->EndDate() - (start + TimeSpan::FromSeconds(1))).FormatHoursMinutesSeconds(), "29:59:59");

    // Three days are 72 hours, well past the 30 of the offer. The end read after the relaunch must
    // be the stored one, not a new one counted from the later start.
    w.Clock().Advance(TimeSpan::FromDays(3));
    w.Relaunch();
    const auto later = PurchaseItemsConfig::Load().GetStoreItems();
    EXPECT_EQ(later[1]->EndDate(), end);  // passed, and kept
    EXPECT_EQ(w.Prefs().GetString(PurchaseStoreItem::SAVEDATA_OFFER_END_DATE), end.ToTicksString());
}

TEST(PurchaseItemsConfig, AnOfferLengthBeyondTheCalendarEndsOnItsLastDay) {
    test::StateTestWorld w;
    w.Resources().Override(std::string(PurchaseItemsConfig::PATH),
                           std::string(R"({"StoreItems": [{"id": 7, "type": "offer", "length_hours": 2147483647}]})"));
    const engine::DateTime last(engine::DateTime::MAX_TICKS);
    EXPECT_EQ(PurchaseItemsConfig::Load().GetStoreItems()[0]->EndDate(), last);
    w.Relaunch();
    EXPECT_EQ(PurchaseItemsConfig::Load().GetStoreItems()[0]->EndDate(), last) << "the stored end reads back";
}

TEST(PurchaseItemsConfig, UnreadableCatalogueGivesAnEmptyShop) {
    // One case is malformed JSON and the other has no text at all. Each gets its own world, so a
    // catalogue cached by the first cannot answer for the second.
    for (std::optional<std::string> text : {std::optional<std::string>{"{\"LocalItems\": [}"}, std::optional<std::string>{}}) {
        test::StateTestWorld w;
        w.Resources().Override(std::string(PurchaseItemsConfig::PATH), text);
        const IPurchaseItemsConfig& catalogue = ConfigsLoader::GetPurchaseItemsConfig();
        EXPECT_TRUE(catalogue.GetLocalItems().empty());
        EXPECT_TRUE(catalogue.GetStoreItems().empty());
    }
}

}  // namespace
}  // namespace vellmoor::shop
