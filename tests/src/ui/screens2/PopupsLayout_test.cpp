/*
 * Builds the complete popup layout on one canvas and checks that its screens work together as the
 * game uses them. PopupsLayoutTest finds buttons by their path below the canvas, so renaming or
 * moving an object in the layout breaks these tests. PopupsOfflineTest adds a network client that
 * fails and a connection checker with its warning panel. Its tests cover both sides of being
 * offline: the warning on a touch, and the locking of video buttons while certain screens are
 * open.
 */
#include "src/ui/PopupsLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/net/ScriptedHttpClient.h"
#include "engine/ui/Button.h"
#include "src/content/InternetChecker.h"
#include "src/shop/PurchaseItemsConfig.h"
#include "src/shop/PurchaseStoreItem.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/FreeCoinsScreen.h"
#include "src/ui/HelpScreen.h"
#include "src/ui/InternetPanelLayout.h"
#include "src/ui/InstanceSlot.h"
#include "src/ui/LifeLoseScreen.h"
#include "src/ui/LifeRefillScreen.h"
#include "src/ui/OptionsScreen.h"
#include "src/ui/ShopScreen.h"
#include "src/ui/ShopScreenItemAbstract.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/screens2/support/ScreenFixture.h"
#include "tests/src/ui/screens2/support/ScriptedAds.h"

namespace vellmoor::ui {
namespace {

using G = state::GlobalGameData;

class PopupsLayoutTest : public ::testing::Test, public test::ScreenFixture {
protected:
    PopupsLayoutTest() {
        // Uses the catalogue loaded by the game's own loader, so the item paths in the tests
        // depend on its content and order.
        G::SetPurchaseItemsCfg(&shop::PurchaseItemsConfig::Load());
        G::SetLevel(5);
        {
            auto batch = Batch();
            canvas = &Root("MainCanvas");
            PopupsLayout::Build(W.World(), *canvas);
        }
        W.Step(2);
    }
    // Walks down one name at a time: "FinishScreen/window/closeBtn" takes FinishScreen and leaves
    // "window/closeBtn". The last name has no slash, so substr takes it whole and the rest becomes
    // empty, which ends the loop. Objects inside hidden screens are found too.
    engine::Button& button(const std::string& path) {
        engine::GameObject* o = canvas;
        std::string rest = path;
        while (o != nullptr && !rest.empty()) {
            const auto slash = rest.find('/');
            o = o->Child(rest.substr(0, slash));
            rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        }
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<engine::Button>();
    }

    test::ScriptedAds ads{W.World()};
    engine::GameObject* canvas = nullptr;
};

TEST_F(PopupsLayoutTest, EveryPopupStartsHiddenAndIsFoundWhereTheGameLooks) {
    for (const char* name :
         {"FinishScreen", "AddTimeScreen", "BombScreen", "LifeLoseScreen", "LifeRefillScreen",
          "FreeCoinsScreen", "ShopScreen", "OptionsScreen", "HelpScreen"}) {
        ASSERT_NE(canvas->Child(name), nullptr) << name;
        EXPECT_FALSE(canvas->Child(name)->ActiveSelf()) << name;
    }
    // The screens must be registered although their objects are switched off and have not been
    // shown yet.
    EXPECT_NE(LifeLoseScreen::Instance(), nullptr);
    EXPECT_NE(InstanceSlot<OptionsScreen>::Get(), nullptr);
    EXPECT_NE(InstanceSlot<HelpScreen>::Get(), nullptr);

    // Stays empty until the finish screen reports; an empty optional equals no button type, so the
    // last check also fails if the report never comes.
    std::optional<state::FinishBtnTypes> finished;
    G::SetStarsScore(10);
    UIManager::FinishScreenShow().Then([&](state::FinishBtnTypes b) { finished = b; });
    W.Seconds(
        5.0);  // with the shipped default, the close button comes 2 s after the multiply button
    Press(button("FinishScreen/window/closeBtn"));
    W.Seconds(2.5);
    ASSERT_TRUE(ads.Provider->Pending) << "the next-level interstitial";
    // The player's choice is compared only after this interstitial has ended, as the report is
    // expected to follow it.
    ads.Provider->Finish(ads::AdShowResTypes::Watched);
    W.Step(3);
    EXPECT_EQ(finished, state::FinishBtnTypes::NoThanks);
}

TEST_F(PopupsLayoutTest, TheShopOpensOverTheFreeCoinsScreenAndClosingItBringsThatBack) {
    FreeCoinsScreen::Instance()->Show();
    // Gives the screen time to open before its shop button is pressed.
    W.Seconds(0.6);
    Press(button("FreeCoinsScreen/window/shopBtn"));
    W.Seconds(1.2);
    // The free coins screen is switched off while the shop is open, and closing the shop must
    // switch it on again without a new call to Show.
    EXPECT_FALSE(FreeCoinsScreen::Instance()->Owner().ActiveSelf());
    EXPECT_TRUE(ShopScreen::Instance()->Owner().ActiveSelf());
    EXPECT_TRUE(ShopScreen::Instance()->items.front()->Owner().ActiveSelf())
        << "the shipped catalogue has the pack";
    Press(button("ShopScreen/window/closeBtn"));
    W.Seconds(1.2);
    EXPECT_FALSE(ShopScreen::Instance()->Owner().ActiveSelf());
    EXPECT_TRUE(FreeCoinsScreen::Instance()->Owner().ActiveSelf());
}

// The same layout on a device that is offline, its warning panel built as the game builds it.
class PopupsOfflineTest : public PopupsLayoutTest {
protected:
    // The base constructor has already built the layout and run its frames. The failing client is
    // provided before the checker is created, so that the first probe already gets the network
    // failure.
    PopupsOfflineTest() {
        W.World().ProvideService<engine::IHttpClient>(
            std::make_unique<engine::ScriptedHttpClient>(engine::ScriptedHttpAnswer::NetworkFailure()));
        {
            auto batch = Batch();
            checker =
                &W.World().CreateObject("InternetChecker").AddComponent<content::InternetChecker>();
            InternetPanelLayout::Build(W.World(), *canvas, *checker);
        }
        W.Step(2);  // the first probe is read at the frame after it was sent
    }
    // Sends only the touch, not a whole press, to each component that handles it; the cast gives
    // null for the others. Calling the handlers directly also reaches buttons whose screen is
    // hidden.
    static void pointerDown(engine::Button& button) {
        for (const auto& c : button.Owner().Components()) {
            if (auto* handler = dynamic_cast<engine::IPointerDownHandler*>(c.get())) handler->OnPointerDown({});
        }
    }

    content::InternetChecker* checker = nullptr;
};

TEST_F(PopupsOfflineTest, PressingAnyVideoButtonOfflineShowsTheWarningAtOnce) {
    // Without a failed probe the warnings below would have no cause, so the test stops here if the
    // checker still reports a connection.
    ASSERT_FALSE(content::InternetChecker::InternetAvailable());
    // None of these screens is opened; the warning must come from the touch on the button alone.
    for (const char* path : {"AddTimeScreen/window/AdsBtn", "BombScreen/window/adBtn",
                             "LifeRefillScreen/window/lifesPanel/element0/adBtn",
                             "LifeRefillScreen/window/hintsPanel/element0/adBtn", "FreeCoinsScreen/window/getbtn",
                             "FinishScreen/window/doubleRewardBtn", "ShopScreen/window/item3/btn"}) {
        ASSERT_FALSE(checker->PanelVisible()) << path;
        pointerDown(button(path));
        EXPECT_TRUE(checker->PanelVisible()) << path;
        EXPECT_EQ(checker->checkConnectionPanelText->GetText(), "No internet connection") << path;
        // The panel has to be gone before the next round, which begins by requiring that it is
        // hidden.
        W.Seconds(5.5);  // slid in, held and slid out again
    }
    // A button that shows no video keeps quiet.
    pointerDown(button("ShopScreen/window/closeBtn"));
    EXPECT_FALSE(checker->PanelVisible());
}

TEST_F(PopupsOfflineTest, RescueAndRefillVideoButtonsCannotBePressedWhileTheirScreenIsOpenOffline) {
    // Each part follows the same course: open the screen, find the video button locked, close the
    // screen and find it unlocked. The references stay in use across showing and hiding.
    engine::Button& addTime = button("AddTimeScreen/window/AdsBtn");
    UIManager::AddTimeScreenShow(nullptr);
    W.Seconds(1.0);
    EXPECT_FALSE(addTime.Interactable());
    UIManager::AddTimeScreenHide();
    W.Seconds(1.0);
    EXPECT_TRUE(addTime.Interactable()) << "closed, it is given back";

    engine::Button& bomb = button("BombScreen/window/adBtn");
    UIManager::BombScreenShow(nullptr);
    W.Seconds(1.0);
    EXPECT_FALSE(bomb.Interactable()) << "the screen's own enabling comes before the checker's";
    UIManager::BombScreenHide();
    W.Seconds(1.0);
    EXPECT_TRUE(bomb.Interactable());

    engine::Button& life = button("LifeRefillScreen/window/lifesPanel/element0/adBtn");
    // This button belongs to the same element as the video button, which shows that the lock
    // applies to one button and not to the whole element.
    engine::Button& buy = button("LifeRefillScreen/window/lifesPanel/element0/buyBtn");
    auto* refill = canvas->Child("LifeRefillScreen")->GetComponent<LifeRefillScreen>();
    UIManager::LifeRefillScreenShow(state::LifeRefillScreenPanelTypes::Lifes, nullptr, false);
    W.Seconds(1.0);
    EXPECT_FALSE(life.Interactable());
    EXPECT_TRUE(buy.Interactable()) << "coins need no network";
    // Enabling the buttons also frees the video button, so the checker has to lock it again; one
    // frame is allowed for that.
    refill->EnableBtns(false);
    refill->EnableBtns(true);  // as after a purchase with coins
    W.Step();
    EXPECT_FALSE(life.Interactable()) << "off again before the next frame's taps";
    refill->Hide();
    W.Seconds(1.0);
    EXPECT_TRUE(life.Interactable());
}

}  // namespace
}  // namespace vellmoor::ui
