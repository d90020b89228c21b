/*
 * Tests the victory screen: score texts, coin count-ups, the multiplied reward for a video, the
 * plain reward and the interstitial between levels. The fixture sets the reward coefficients,
 * builds the screen and the coins panel, and replaces the ad provider with one whose shows wait
 * until the test finishes them. A test opens the screen with a fixed score, steps until the close
 * button can be pressed, chooses a button and then follows the coin flight. The balance, the
 * reports and the number of ads shown are checked at each stage.
 */
#include "src/ui/FinishScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Image.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/FinishScreenCloseBtn.h"
#include "src/ui/FinishScreenDoubleRewardBtn.h"
#include "src/ui/FinishScreenRewardCoinsCountText.h"
#include "src/ui/RewardCoinImg.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/screens2/support/ScreenFixture.h"
#include "tests/src/ui/screens2/support/ScriptedAds.h"

namespace vellmoor::ui {
namespace {

using G = state::GlobalGameData;
using ads::AdShowResTypes;

// Hours are dropped, not carried into minutes: 3675 s is 1 h 1 min 15 s and reads "1:15", the same
// as 75 s. Seconds are padded to two digits, minutes are not.
TEST(FinishScreenTime, MinutesAndTwoDigitSecondsWithoutHours) {
    const std::pair<int, const char*> cases[] = {
        {75, "1:15"}, {5, "0:05"}, {0, "0:00"}, {600, "10:00"}, {3675, "1:15"}};
    for (const auto& [secs, text] : cases) EXPECT_EQ(FinishScreen::TimeText(secs), text) << secs;
}

class FinishScreenTest : public ::testing::Test, public test::ScreenFixture {
protected:
    FinishScreenTest() {
        // These factors produce the sums used below: 150 stars × 0.5 = 75 coins and 75 s × 2 = 150
        // coins, 225 together and 675 when multiplied by 3.
        ads.Config->StarsCoeff = 0.5f;
        ads.Config->TimeCoeff = 2.0f;
        ads.Config->FinishRewardMultiplierKoeff = 3;
        // Switches the delay off, so that the close button appears without the extra wait. The
        // delay test turns it on for itself.
        ads.Config->WinpopupCloseButtonDelay = state::BaseOnly(0);
        G::SetLevel(4);
        // A non-zero start makes the final balances distinguishable: 100 + 225 = 325 for the plain
        // reward, 100 + 675 = 775 for the multiplied one.
        G::SetCoinsCount(100);
        auto batch = Batch();
        engine::GameObject& root = Root("FinishScreen");
        screen = &root.AddComponent<FinishScreen>();
        screen->backgroundFaderImg = &Fader(root);
        screen->windowRt = &Window(root);
        screen->descrText = &Text(root, "descrText");
        screen->doubleRewardBtn = &Button(root, "doubleRewardBtn");
        engine::GameObject& doubleObject = screen->doubleRewardBtn->Owner();
        screen->doubleRewardAnim = &doubleObject.AddComponent<FinishScreenDoubleRewardBtn>();
        screen->doubleRewardAnim->rewardKoeffText = &Text(doubleObject, "rewardKoeffText");
        screen->doubleRewardAnim->rewardCountText = &Text(doubleObject, "rewardCountText");
        screen->doubleRewardAnim->iconImg = &coin(doubleObject, "iconImg");
        screen->closeBtn = &Button(root, "closeBtn");
        screen->closeBtnAnim = &screen->closeBtn->Owner().AddComponent<FinishScreenCloseBtn>();
        screen->starsCountText = &Text(root, "starsCountText");
        screen->timerCountText = &Text(root, "timerCountText");
        screen->starsRewardCoinsText = &counter(root, "starsRewardCoinsText");
        screen->timerRewardCoinsText = &counter(root, "timerRewardCoinsText");
        screen->starCoinsImgTr = &coin(root, "starCoinsImgTr");
        screen->timerCoinsImgTr = &coin(root, "timerCoinsImgTr");

        engine::GameObject& panelObject = Root("CoinsPanel");
        panel = &panelObject.AddComponent<CoinsPanel>();
        // The icon is the panel's one child and the target of the flying coins. A later test
        // counts the children to see that the copies made for the flight were removed.
        engine::GameObject& icon = W.World().CreateObject("coinIcon", &panelObject);
        panel->coinIcon = &icon.AddComponent<engine::RectTransform>();
        panel->coinIcon->SetAnchoredPosition({800.0f, 500.0f});
        batch.reset();
        root.SetActive(false);
        UIManager::RegisterFinishScreen(screen);
        UIManager::RegisterCoinsPanel(panel);
        // Lets a few frames run with the screen inactive, then throws away the events so far, so
        // that a test sees only those of its own opening.
        W.Step(3);
        TakeEvents();
    }

    // Returns a coin picture with the transform and image on the same object and a fixed 60 by 60
    // size.
    RewardCoinImg& coin(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = W.World().CreateObject(name, &parent);
        o.AddComponent<engine::RectTransform>().SetSizeDelta({60.0f, 60.0f});
        o.AddComponent<engine::Image>();
        return o.AddComponent<RewardCoinImg>();
    }
    FinishScreenRewardCoinsCountText& counter(engine::GameObject& parent, const std::string& name) {
        engine::Text& text = Text(parent, name);
        auto& c = text.Owner().AddComponent<FinishScreenRewardCoinsCountText>();
        c.text = &text;
        return c;
    }
    // A won level: 150 stars and 75 s left pay 75 + 150 coins; tripled 675.
    void open() {
        G::SetStarsScore(150);
        G::SetTimer(75);
        // Reports start afresh with every opening, so a test that loops compares one round at a
        // time. The count of hide starts is not reset and runs through the whole test.
        reports.clear();
        UIManager::FinishScreenShow([this] { ++startHides; }).Then([this](state::FinishBtnTypes b) {
            reports.push_back(b);
        });
    }
    void waitUntilPressable() {
        // The limit of 600 frames turns a screen that never becomes ready into a failed check
        // instead of an endless loop. The assertion leaves just this helper, so the calling test
        // still goes on.
        for (int i = 0; i < 600 && !screen->closeBtn->IsInteractable(); ++i) W.Step();
        ASSERT_TRUE(screen->closeBtn->IsInteractable());
    }
    void finishShowIfAny(AdShowResTypes result) {
        // Does nothing to the ads when no show is waiting, so callers need not know whether an
        // interstitial was offered. The frames after it let the screen react to the result.
        if (ads.Provider->Pending) ads.Provider->Finish(result);
        W.Step(3);
    }

    // Built from the world in the base class, which exists before the members do, and ready before
    // the constructor body writes to its configuration.
    test::ScriptedAds ads{W.World()};
    FinishScreen* screen = nullptr;
    CoinsPanel* panel = nullptr;
    std::vector<state::FinishBtnTypes> reports;
    int startHides = 0;
};

TEST_F(FinishScreenTest, OpeningShowsTheScoreCountsUpAndOffersTheTripledSum) {
    open();
    EXPECT_EQ(TakeEvents("popup_name"), std::vector<std::string>{"offer_show_popup:victory_x3"});
    EXPECT_FALSE(screen->doubleRewardBtn->Owner().ActiveSelf());
    EXPECT_EQ(screen->timerCountText->GetText(), "1:15");
    EXPECT_EQ(screen->starsCountText->GetText(), "150");
    // At 1.4 s the count-ups are still running and the multiply button stays hidden, so its sum is
    // not offered before both parts have been shown.
    W.Seconds(1.4);
    EXPECT_FALSE(screen->doubleRewardBtn->Owner().ActiveSelf()) << "the count-ups run first";
    waitUntilPressable();
    EXPECT_EQ(screen->starsRewardCoinsText->text->GetText(), "+75");
    EXPECT_EQ(screen->timerRewardCoinsText->text->GetText(), "+150");
    EXPECT_EQ(screen->doubleRewardAnim->rewardCountText->GetText(), "675");
    EXPECT_TRUE(screen->doubleRewardBtn->IsInteractable());
    EXPECT_EQ(ads.Provider->Shows, 0) << "no interstitial while opening with the switch off";
}

// The multiply button names the multiplier the reward is multiplied by, whatever the
// configuration makes it, and pays that many times the sum.
TEST_F(FinishScreenTest, TheMultiplyButtonNamesTheConfiguredMultiplier) {
    for (const auto& [koeff, caption, count] : {std::tuple{2, "\u25B6 x2", "450"}, {5, "\u25B6 x5", "1125"}}) {
        // Changed between openings on the same screen, so the new multiplier must be read at each
        // opening. From the sum of 225, 2 gives 450 and 5 gives 1125.
        ads.Config->FinishRewardMultiplierKoeff = koeff;
        open();
        waitUntilPressable();
        EXPECT_EQ(screen->doubleRewardAnim->rewardKoeffText->GetText(), caption);
        EXPECT_EQ(screen->doubleRewardAnim->rewardCountText->GetText(), count);
        Press(*screen->closeBtn);
        W.Seconds(2.0);
        // Ends a waiting interstitial, if there is one, so the next round starts with no ad
        // pending.
        finishShowIfAny(AdShowResTypes::Canceled);
    }
}

TEST_F(FinishScreenTest, TheDelaySwitchPopsTheCloseButtonInTwoSecondsAfterTheMultiplyButton) {
    ads.Config->WinpopupCloseButtonDelay = state::BaseOnly(1);
    open();
    // -1 means not seen yet. The loop notes the first frame at which each button reaches its state
    // and stops once the close button has appeared.
    long multiplyReady = -1;
    long closeShown = -1;
    for (int i = 0; i < 600 && closeShown < 0; ++i) {
        W.Step();
        const long frame = W.World().GetTime().FrameCount();
        if (multiplyReady < 0 && screen->doubleRewardBtn->IsInteractable()) multiplyReady = frame;
        if (closeShown < 0 && screen->closeBtn->Owner().ActiveSelf()) closeShown = frame;
    }
    ASSERT_GT(multiplyReady, 0);
    // The frame difference times the frame length gives seconds, measured from when the multiply
    // button becomes pressable. The tolerance covers rounding to whole frames.
    EXPECT_NEAR(static_cast<double>(closeShown - multiplyReady) * test::ScreensTestWorld::FRAME,
                2.0, 0.034);
    // Visible is not yet pressable: the button is still popping in when it first becomes active.
    EXPECT_FALSE(screen->closeBtn->IsInteractable());
    waitUntilPressable();
}

TEST_F(FinishScreenTest,
       MultiplyCreditsExactlyTheShownNumberAfterTheFlightAndOffersNoInterstitial) {
    open();
    waitUntilPressable();
    Press(*screen->doubleRewardBtn);
    EXPECT_FALSE(screen->closeBtn->IsInteractable());
    // After a cancelled video both buttons work again and the balance is untouched, so the player
    // can retry or take the plain reward.
    finishShowIfAny(AdShowResTypes::Canceled);
    EXPECT_EQ(G::CoinsCount(), 100) << "a cancelled video pays nothing";
    EXPECT_TRUE(screen->closeBtn->IsInteractable());
    EXPECT_TRUE(screen->doubleRewardBtn->IsInteractable());

    Press(*screen->doubleRewardBtn);
    // A clicked ad counts as a completed one and pays the reward. The credit comes with the
    // arrival of the coins, more than 0.5 s later.
    finishShowIfAny(AdShowResTypes::Clicked);
    W.Seconds(0.5);
    EXPECT_EQ(G::CoinsCount(), 100) << "credited only once the coins have arrived";
    W.Seconds(1.5);
    EXPECT_EQ(G::CoinsCount(), 775);
    // The start-of-hide callback runs once over the whole test, so the cancelled video did not
    // trigger it.
    EXPECT_EQ(startHides, 1);
    EXPECT_EQ(reports, std::vector<state::FinishBtnTypes>{state::FinishBtnTypes::Double});
    EXPECT_EQ(ads.Provider->Shows, 2) << "the two videos, no interstitial";
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(panel->Owner().Children().size(), 1u) << "the flying copies are gone";
}

TEST_F(FinishScreenTest, ThePlainRewardFliesCreditsClosesAndReportsAfterTheNextLevelInterstitial) {
    open();
    waitUntilPressable();
    Press(*screen->closeBtn);
    W.Seconds(0.3);
    EXPECT_EQ(G::CoinsCount(), 100);
    W.Seconds(1.5);
    EXPECT_EQ(G::CoinsCount(), 325);
    EXPECT_FALSE(screen->IsActive());
    // The coins are credited and the screen is closed before the ad ends, but the caller is told
    // only afterwards. A cancelled interstitial releases the report just as well, so an ad cannot
    // block the way to the next level.
    EXPECT_TRUE(reports.empty()) << "waits for the interstitial";
    ASSERT_EQ(ads.Provider->Shows, 1);
    finishShowIfAny(AdShowResTypes::Canceled);
    EXPECT_EQ(reports, std::vector<state::FinishBtnTypes>{state::FinishBtnTypes::NoThanks});
}

TEST_F(FinishScreenTest, TheNextLevelInterstitialIsOfferedBeforeOrAfterButNeverBoth) {
    // With this setting on, the ad may come while the screen opens instead of after it closes.
    // Each round must show exactly one of the two.
    ads.Config->AdGameNextLevelBeforeIsActive = 1;
    int before = 0;
    int after = 0;
    for (int round = 0; round < 8; ++round) {
        open();
        W.Seconds(0.6);
        // The counter is set back to zero in every round, so this is the number shown during the
        // opening. What is added after the close press is obtained by subtraction.
        const int opening = ads.Provider->Shows;
        finishShowIfAny(AdShowResTypes::Watched);
        waitUntilPressable();
        Press(*screen->closeBtn);
        W.Seconds(2.0);
        finishShowIfAny(AdShowResTypes::Watched);
        W.Seconds(0.5);
        const int closing = ads.Provider->Shows - opening;
        ads.Provider->Shows = 0;
        EXPECT_EQ(opening + closing, 1) << "round " << round;
        before += opening;
        after += closing;
        ASSERT_EQ(reports, std::vector<state::FinishBtnTypes>{state::FinishBtnTypes::NoThanks})
            << "round " << round;
    }
    // The placement varies between openings; over eight rounds both positions must have occurred
    // at least once.
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
}

}  // namespace
}  // namespace vellmoor::ui
