#include "src/ui/PopupsLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/shop/PurchaseItemsConfig.h"
#include "src/shop/PurchaseStoreItem.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/FreeCoinsScreen.h"
#include "src/ui/HelpScreen.h"
#include "src/ui/InstanceSlot.h"
#include "src/ui/LifeLoseScreen.h"
#include "src/ui/OptionsScreen.h"
#include "src/ui/ShopScreen.h"
#include "src/ui/ShopScreenItemAbstract.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/screens2/support/ScreenFixture.h"
#include "tests/src/ui/screens2/support/ScriptedAds.h"

namespace vellmoor::ui {
namespace {

using G = GlobalGameData;

class PopupsLayoutTest : public ::testing::Test, public test::ScreenFixture {
protected:
    PopupsLayoutTest() {
        G::SetPurchaseItemsCfg(&PurchaseItemsConfig::Load());
        G::SetLevel(5);
        {
            auto batch = Batch();
            canvas = &Root("MainCanvas");
            PopupsLayout::Build(W.World(), *canvas);
        }
        W.Step(2);
    }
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
    EXPECT_NE(LifeLoseScreen::Instance(), nullptr);
    EXPECT_NE(InstanceSlot<OptionsScreen>::Get(), nullptr);
    EXPECT_NE(InstanceSlot<HelpScreen>::Get(), nullptr);

    std::optional<FinishBtnTypes> finished;
    G::SetStarsScore(10);
    UIManager::FinishScreenShow([&](FinishBtnTypes b) { finished = b; }, nullptr);
    W.Seconds(
        5.0);  // with the shipped default, the close button comes 2 s after the multiply button
    Press(button("FinishScreen/window/closeBtn"));
    W.Seconds(2.5);
    ASSERT_TRUE(ads.Provider->Pending) << "the next-level interstitial";
    ads.Provider->Finish(ads::AdShowResTypes::Watched);
    W.Step(3);
    EXPECT_EQ(finished, FinishBtnTypes::NoThanks);
}

TEST_F(PopupsLayoutTest, TheShopOpensOverTheFreeCoinsScreenAndClosingItBringsThatBack) {
    FreeCoinsScreen::Instance()->Show(nullptr);
    W.Seconds(0.6);
    Press(button("FreeCoinsScreen/window/shopBtn"));
    W.Seconds(1.2);
    EXPECT_FALSE(FreeCoinsScreen::Instance()->Owner().ActiveSelf());
    EXPECT_TRUE(ShopScreen::Instance()->Owner().ActiveSelf());
    EXPECT_TRUE(ShopScreen::Instance()->items.front()->Owner().ActiveSelf())
        << "the shipped catalogue has the pack";
    Press(button("ShopScreen/window/closeBtn"));
    W.Seconds(1.2);
    EXPECT_FALSE(ShopScreen::Instance()->Owner().ActiveSelf());
    EXPECT_TRUE(FreeCoinsScreen::Instance()->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vellmoor::ui
