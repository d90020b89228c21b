/*
 * Runs the shop screen, its item widgets and the shop manager in a single-screen test world, with
 * an ads provider whose result each test chooses. The fixture fills the global game state, builds
 * the widgets inside a construction batch, lets them wake and hides the screen; a test then opens
 * it, presses buttons and steps frames. Wall clock and game time advance together by frame, so
 * waits in seconds become frame counts. Results are read back from the widgets, the global coin
 * count and the captured analytics events.
 */
#include "src/ui/ShopScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/shop/PurchaseItemsConfig.h"
#include "src/shop/PurchaseStoreItem.h"
#include "src/shop/ShopManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/RewardCoinImg.h"
#include "src/ui/ShopScreenItemAd.h"
#include "src/ui/ShopScreenItemOffer.h"
#include "src/ui/ShopScreenItemStandard.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/screens2/support/ScreenFixture.h"
#include "tests/src/ui/screens2/support/ScriptedAds.h"

namespace vellmoor::ui {
namespace {

using G = state::GlobalGameData;
using ads::AdShowResTypes;
using Strings = std::vector<std::string>;

// The offers differ in length (30 and 5 hours) so that a shared end moment cannot come from equal
// data. Ids here must match those given to the widgets in the fixture.
constexpr const char* CATALOGUE = R"({"StoreItems": [
    {"id": 10, "type": "standard", "reward_coins": 1000},
    {"id": 11, "type": "offer", "length_hours": 30, "reward_coins": 2000},
    {"id": 12, "type": "offer", "length_hours": 5},
    {"id": 13, "type": "ad", "reward_coins": 50}]})";

// Whole days are dropped, not turned into hours: 30 h less 1 s is 29:59:59, which shows as
// 05:59:59.
TEST(ShopScreenOfferTimer, HoursOfTheDayMinutesAndSeconds) {
    EXPECT_EQ(ShopScreenItemOffer::TimerText(engine::TimeSpan::FromHours(30) -
                                             engine::TimeSpan::FromSeconds(1)),
              "05:59:59");
    EXPECT_EQ(ShopScreenItemOffer::TimerText(engine::TimeSpan::FromSeconds(61)), "00:01:01");
}

// Where a pack's coin rests, above its amount.
constexpr engine::Vec2 COIN_AT{0.0f, 70.0f};

// The ScreenFixture base is constructed before the members, so W already exists when ads is
// initialised from it. The ads configuration is therefore in place before the constructor body
// creates the shop manager.
class ShopScreenTest : public ::testing::Test, public test::ScreenFixture {
protected:
    ShopScreenTest() : catalogue(shop::PurchaseItemsConfig::CreateFromJSON(CATALOGUE)) {
        for (auto& item : catalogue->StoreItems) item->Init();
        G::SetPurchaseItemsCfg(catalogue.get());
        G::SetCoinsCount(5);
        G::SetLevel(5);
        auto batch = Batch();
        W.World().CreateObject("ShopManager").AddComponent<shop::ShopManager>();
        engine::GameObject& root = Root("ShopScreen");
        screen = &root.AddComponent<ShopScreen>();
        screen->cg = &root.AddComponent<engine::CanvasGroup>();
        screen->closeBtn = &Button(root, "closeBtn");
        standard = &item<ShopScreenItemStandard>(root, 10);
        offer = &item<ShopScreenItemOffer>(root, 11);
        offer->timerText = &Text(offer->Owner(), "timerText");
        secondOffer = &item<ShopScreenItemOffer>(root, 12);
        video = &item<ShopScreenItemAd>(root, 13);
        // Id 99 is not in the catalogue; this widget covers an item without store data.
        stray = &item<ShopScreenItemStandard>(root, 99);
        screen->items = {standard, offer, secondOffer, video, stray};
        engine::GameObject& panelObject = Root("CoinsPanel");
        panel = &panelObject.AddComponent<CoinsPanel>();
        panel->coinIcon =
            &W.World().CreateObject("coinIcon", &panelObject).AddComponent<engine::RectTransform>();
        // Ending the batch wakes the components, so every field above must be set by now. Hiding
        // the root earlier would leave the screen inactive at that point.
        batch.reset();
        root.SetActive(false);
        UIManager::RegisterCoinsPanel(panel);
        W.Step(3);
        // Drops events raised during setup, so a test sees just its own. This also steps one
        // frame.
        TakeEvents();
    }
    template <class T>
    T& item(engine::GameObject& parent, int id) {
        engine::GameObject& o = W.World().CreateObject("item" + std::to_string(id), &parent);
        o.AddComponent<engine::RectTransform>();
        auto& widget = o.AddComponent<T>();
        widget.id = id;
        widget.amountText = &Text(o, "amountText");
        widget.priceText = &Text(o, "priceText");
        widget.btn = &Button(o, "btn");
        engine::GameObject& icon = W.World().CreateObject("coinIcon", &o);
        icon.AddComponent<engine::RectTransform>().SetAnchoredPosition(COIN_AT);
        icon.AddComponent<engine::Image>();
        widget.coinIcon = &icon.AddComponent<RewardCoinImg>();
        return widget;
    }
    // Waits 54 frames (0.9 s), by which time the fade-in has ended. The completion of Show fires
    // on hiding, not on opening, and is counted in hidden.
    void open() {
        screen->Show().Then([this] { ++hidden; });
        W.Seconds(0.9);
    }

    test::ScriptedAds ads{W.World()};
    std::unique_ptr<shop::PurchaseItemsConfig> catalogue;
    ShopScreen* screen = nullptr;
    ShopScreenItemStandard* standard = nullptr;
    ShopScreenItemOffer* offer = nullptr;
    ShopScreenItemOffer* secondOffer = nullptr;
    ShopScreenItemAd* video = nullptr;
    ShopScreenItemStandard* stray = nullptr;
    CoinsPanel* panel = nullptr;
    int hidden = 0;
};

TEST_F(ShopScreenTest, OpensWithItsPacksAndAllOffersShareOneCountdown) {
    open();
    EXPECT_EQ(TakeEvents(), Strings{"shop_open"});
    EXPECT_FLOAT_EQ(screen->cg->Alpha(), 1.0f);
    EXPECT_EQ(standard->amountText->GetText(), "1000");
    EXPECT_EQ(standard->priceText->GetText(), "soon");  // a pack the store cannot sell yet
    EXPECT_FALSE(stray->Owner().ActiveSelf()) << "an id without a store item shows nothing";
    // 59 frames have run since the catalogue was set up: 3 + 1 in the constructor, 54 in open()
    // and 1 in TakeEvents. That is just under a second, so 30 h has become 29:59:59 and a bit.
    // Extra frames before this line can change the expected text.
    EXPECT_EQ(offer->timerText->GetText(), "05:59:59");
    EXPECT_EQ(offer->ItemData()->EndDate(), secondOffer->ItemData()->EndDate());

    Press(*screen->closeBtn);
    // 6 frames fall inside the fade-out; the 12 after them bring the total to 0.3 s, enough to
    // finish it.
    W.Seconds(0.1);
    EXPECT_EQ(hidden, 0) << "fades out first";
    W.Seconds(0.2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(TakeEvents(), Strings{"shop_close"});
}

TEST_F(ShopScreenTest, TheVideoPackPaysAfterTheFlightAndTheStorePacksFailWithoutEffect) {
    open();
    Press(*video->btn);
    EXPECT_FALSE(standard->btn->IsInteractable()) << "one click at a time";
    ads.Provider->Finish(AdShowResTypes::Watched);
    // Three frames let the ad result through but are too short for the coin flight, so the count
    // is still 5; after it, 5 + 50 = 55.
    W.Step(3);
    EXPECT_EQ(G::CoinsCount(), 5) << "credited once the coins have arrived";
    W.Seconds(1.5);
    EXPECT_EQ(G::CoinsCount(), 55);
    EXPECT_TRUE(standard->btn->IsInteractable());
    EXPECT_EQ(video->coinIcon->Owner().GetComponent<engine::RectTransform>()->AnchoredPosition(), COIN_AT)
        << "the pack's coin is back above its amount";

    Press(*video->btn);
    ads.Provider->Finish(AdShowResTypes::Canceled);
    W.Seconds(1.5);
    EXPECT_EQ(G::CoinsCount(), 55);

    Press(*standard->btn);
    EXPECT_FALSE(video->btn->IsInteractable());
    // The purchase attempt locks the other buttons at once and has failed within three frames,
    // which unlocks them.
    W.Step(3);
    EXPECT_TRUE(video->btn->IsInteractable());
    Press(*offer->btn);
    W.Step(3);
    EXPECT_EQ(G::CoinsCount(), 55);
    EXPECT_TRUE(offer->Owner().ActiveSelf());
}

TEST_F(ShopScreenTest, AnEndedOfferIsHiddenWheneverTheShopOpens) {
    // 31 h passes the 30 h end before the first opening. The cast to a reference throws if the
    // world's clock is not a manual one.
    dynamic_cast<engine::ManualClock&>(W.World().Clock()).Advance(engine::TimeSpan::FromHours(31));
    open();
    EXPECT_FALSE(offer->Owner().ActiveSelf());
    EXPECT_FALSE(secondOffer->Owner().ActiveSelf())
        << "ended together: one end moment for all offers";
    EXPECT_TRUE(standard->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vellmoor::ui
