/*
 * Drives the screen that sells lives and hints for coins or for a watched video, and checks the
 * balance, the reported states and the analytics events. The fixture builds the screen by hand
 * with one element per panel, and open() shows it through UIManager while collecting what comes
 * back. State reports go to states during the visit, and hidden counts the openings that were told
 * the screen has gone. Videos run through a scripted provider, so a test decides when and how each
 * one ends.
 */
#include "src/ui/LifeRefillScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/shop/PurchaseItemsConfig.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/LifeHintsShopElement.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/screens2/support/ScreenFixture.h"
#include "tests/src/ui/screens2/support/ScriptedAds.h"

namespace vellmoor::ui {
namespace {

using G = state::GlobalGameData;
using ads::AdShowResTypes;
using ads::AdTypes;
using States = std::vector<state::LifeRefillScreenStates>;
using Strings = std::vector<std::string>;

// The ids tie these entries to the elements built by the fixture: 1 is sold on the hints panel and
// 2 on the lives panel.
constexpr const char* CATALOGUE = R"({"LocalItems": [
    {"id": 1, "product_type": "hint", "amount": 3, "price": 300, "ad": 1},
    {"id": 2, "product_type": "life", "amount": 2, "price": 900, "ad": 1}]})";

class LifeRefillScreenTest : public ::testing::Test, public test::ScreenFixture {
protected:
    // The starting values make the sums exact: 1000 coins pay once for the 900 coin item and leave
    // 100, and 1 life plus 2 reaches the maximum of 3. The catalogue is handed over as a raw
    // pointer while the fixture keeps ownership.
    LifeRefillScreenTest() : catalogue(shop::PurchaseItemsConfig::CreateFromJSON(CATALOGUE)) {
        G::SetPurchaseItemsCfg(catalogue.get());
        G::SetLifeCountMax(3);
        G::SetNextLifeAddSecsValue(60);
        G::SetLifeCount(1);
        G::SetBoosterHintCount(0);
        G::SetCoinsCount(1000);
        G::SetLevel(5);
        auto batch = Batch();
        engine::GameObject& root = Root("LifeRefillScreen");
        screen = &root.AddComponent<LifeRefillScreen>();
        screen->backgroundFaderImg = &Fader(root);
        screen->timerText = &Text(root, "timerText");
        screen->hintCountText = &Text(root, "hintCountText");
        screen->closeBtn = &Button(root, "closeBtn");
        screen->lifesPanelToggleBtn = &Button(root, "lifesPanelToggleBtn");
        screen->hintsPanelToggleBtn = &Button(root, "hintsPanelToggleBtn");
        screen->lifesPanel = &Root("lifesPanel");
        screen->lifesPanel->SetParent(&root);
        screen->hintsPanel = &Root("hintsPanel");
        screen->hintsPanel->SetParent(&root);
        hint = &element(*screen->hintsPanel, 1);
        life = &element(*screen->lifesPanel, 2);
        screen->elements = {hint, life};
        // Every field and both elements are wired before the batch is released, and the root is
        // switched off only afterwards. New fields belong above this line.
        batch.reset();
        root.SetActive(false);
        UIManager::RegisterLifeRefillScreen(screen);
        W.Step(3);
        // Throws away events recorded during setup, so that exact comparisons in the tests see
        // only their own.
        TakeEvents();
    }
    // ItemID must match an id in CATALOGUE, from which the element's texts and its purchase are
    // expected to come.
    LifeHintsShopElement& element(engine::GameObject& panel, int id) {
        engine::GameObject& o = W.World().CreateObject("element" + std::to_string(id), &panel);
        auto& e = o.AddComponent<LifeHintsShopElement>();
        e.ItemID = id;
        e.amountText = &Text(o, "amountText");
        e.priceText = &Text(o, "priceText");
        e.buyBtn = &Button(o, "buyBtn");
        e.adBtn = &Button(o, "adBtn");
        return e;
    }
    // Each call adds its own listeners, so opening the screen several times before it closes
    // raises hidden once per call.
    void open(state::LifeRefillScreenPanelTypes panel) {
        UIManager::LifeRefillScreenShow(
            panel, [this](state::LifeRefillScreenStates s) { states.push_back(s); }, false)
            .Then([this] { ++hidden; });
        W.Step(2);
    }

    test::ScriptedAds ads{W.World()};
    std::unique_ptr<shop::PurchaseItemsConfig> catalogue;
    LifeRefillScreen* screen = nullptr;
    LifeHintsShopElement* hint = nullptr;
    LifeHintsShopElement* life = nullptr;
    States states;
    int hidden = 0;
};

TEST_F(LifeRefillScreenTest, BuyingLivesWithCoinsReportsSuccessOnlyWhenPaid) {
    open(state::LifeRefillScreenPanelTypes::Lifes);
    EXPECT_EQ(TakeEvents("popup_name"), Strings{"offer_show_popup:get_life"});
    EXPECT_TRUE(screen->lifesPanel->ActiveSelf());
    EXPECT_FALSE(screen->hintsPanel->ActiveSelf());
    EXPECT_EQ(life->amountText->GetText(), "+2");
    EXPECT_EQ(life->priceText->GetText(), "900");

    Press(*life->buyBtn);
    EXPECT_EQ(G::CoinsCount(), 100);
    EXPECT_EQ(G::LifeCount(), 3);
    EXPECT_EQ(states, States{state::LifeRefillScreenStates::AddLifesSuccess});
    // TakeEvents also empties the record; the popup event was taken above, so this list holds what
    // came after it.
    const Strings events = TakeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "shop_buy"), events.end());

    Press(*life->buyBtn);  // 100 coins are not enough
    EXPECT_EQ(G::CoinsCount(), 100);
    EXPECT_EQ(G::LifeCount(), 3);
    EXPECT_EQ(states.size(), 1u);
    EXPECT_TRUE(life->buyBtn->IsInteractable());
}

TEST_F(LifeRefillScreenTest, AWatchedVideoGrantsTheItemAndAFailedOneNothing) {
    open(state::LifeRefillScreenPanelTypes::Hints);
    EXPECT_EQ(TakeEvents("popup_name"), Strings{"offer_show_popup:hint"});
    Press(*hint->adBtn);
    EXPECT_FALSE(hint->buyBtn->IsInteractable()) << "nothing else while the video runs";
    // A cancelled video must leave the hint count at 0 and also free the buttons, since the next
    // press depends on that.
    ads.Provider->Finish(AdShowResTypes::Canceled);
    W.Step(3);
    EXPECT_EQ(G::BoosterHintCount(), 0);
    Press(*hint->adBtn);
    ads.Provider->Finish(AdShowResTypes::Watched);
    W.Step(3);
    EXPECT_EQ(G::BoosterHintCount(), 3);
    EXPECT_TRUE(states.empty()) << "hints report nothing";

    Press(*screen->lifesPanelToggleBtn);
    W.Step();
    Press(*life->adBtn);
    // A video that ended with a click on it pays like a watched one: 1 life + 2 = 3.
    ads.Provider->Finish(AdShowResTypes::Clicked);
    W.Step(3);
    EXPECT_EQ(G::LifeCount(), 3);
    EXPECT_EQ(states, States{state::LifeRefillScreenStates::AddLifesSuccess});

    // With no video ready, the press must neither start a show nor leave the buttons locked, as no
    // result would arrive to unlock them.
    ads.Provider->Ready[AdTypes::Rewarded] = false;
    const int shows = ads.Provider->Shows;
    Press(*life->adBtn);
    W.Step(3);
    EXPECT_EQ(ads.Provider->Shows, shows);
    EXPECT_TRUE(life->buyBtn->IsInteractable());
}

TEST_F(LifeRefillScreenTest, CloseReportsThenHidesAndEveryOpeningReportsTheOffer) {
    open(state::LifeRefillScreenPanelTypes::Lifes);
    Press(*screen->closeBtn);
    // The Close state is reported within the press, while the hidden promise waits for the closing
    // to end, here within 0.45 s.
    EXPECT_EQ(states, States{state::LifeRefillScreenStates::Close});
    EXPECT_EQ(hidden, 0);
    W.Seconds(0.45);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screen->Owner().ActiveSelf());
    open(state::LifeRefillScreenPanelTypes::Lifes);
    // The middle entry is the closing of the first visit, which carries no popup name.
    EXPECT_EQ(TakeEvents("popup_name"),
              (Strings{"offer_show_popup:get_life", "popup_show", "offer_show_popup:get_life"}));

    // Opened again while open, and again while closing: one close tells all three openings.
    open(state::LifeRefillScreenPanelTypes::Hints);
    Press(*screen->closeBtn);
    W.Step();
    open(state::LifeRefillScreenPanelTypes::Lifes);
    // Longer than the closing takes, so a closing that was not called off by the new opening would
    // have hidden the screen by now.
    W.Seconds(1.0);
    EXPECT_EQ(hidden, 1) << "the screen is open again";
    Press(*screen->closeBtn);
    W.Seconds(1.0);
    // One from the first visit plus three from the openings since then.
    EXPECT_EQ(hidden, 4);
}

}  // namespace
}  // namespace vellmoor::ui
