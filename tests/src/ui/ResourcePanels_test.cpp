// The lives and coins panels on the real layout: counted show requests with their slides, the
// floating +N / -N labels and the lives panel's texts and button.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/FreeCoinsScreen.h"
#include "src/ui/IncrementAnim.h"
#include "src/ui/LifePanel.h"
#include "src/ui/LifeRefillScreen.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/support/ScreensTestWorld.h"

#include <gtest/gtest.h>

namespace vellmoor::ui {
namespace {

// Drives the shared lives and coins panels by calls and checks what they show. A test builds a
// ScreensTestWorld first, takes the panel from UIManager, and then either files show and hide
// requests or changes the counts in GlobalGameData. The request count and the texts are expected
// to change within the call itself, while slides, fades and screens need simulated time, which
// passes only through Step and Seconds. That is why checks before and after a wait differ, and why
// moving a wait changes what a test proves.
LifeRefillScreen* panelScreen(test::ScreensTestWorld& w) {
    engine::GameObject* object = w.World().Find("LifeRefillScreen");
    return object != nullptr ? object->GetComponent<LifeRefillScreen>() : nullptr;
}

// Gives the position the slide moves, so it can be compared with hidePos and showPos; the panel's
// object must carry a RectTransform, as the result is used unchecked.
engine::Vec2 at(const ResourcePanel& panel) {
    return panel.Owner().GetComponent<engine::RectTransform>()->AnchoredPosition();
}

TEST(ResourcePanelTest, ShowRequestsAreCountedAndThePanelSlidesInAndOut) {
    test::ScreensTestWorld w;
    LifePanel& panel = *UIManager::GetLifePanel();
    EXPECT_FALSE(panel.Owner().ActiveSelf()) << "panels start hidden";
    EXPECT_EQ(at(panel), panel.hidePos);
    EXPECT_NE(panel.hidePos, panel.showPos);

    // Two requests are opened so that the first unforced hide below leaves one (2 to 1) and only
    // the second (1 to 0) hides the panel.
    panel.Show();
    panel.Show();
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    // 0.2 s falls inside the slide; with the next 0.25 s it makes 0.45 s, by which time the panel
    // must have arrived exactly at showPos.
    w.Seconds(0.2);
    EXPECT_NE(at(panel), panel.showPos) << "still sliding in";
    w.Seconds(0.25);
    EXPECT_EQ(at(panel), panel.showPos);

    panel.Hide(false);
    EXPECT_TRUE(panel.IsShown()) << "another request is open";
    panel.Hide(false);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(panel.Owner().ActiveSelf()) << "visible while it slides out";
    w.Seconds(0.35);
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    EXPECT_EQ(at(panel), panel.hidePos);

    panel.Hide(false);
    EXPECT_EQ(panel.Requests(), -1) << "a hide on a hidden panel only drops a request";
    // Counting up from -1, three shows leave more than one request open, so an unforced hide would
    // not be enough to hide the panel here.
    panel.Show();
    panel.Show();
    panel.Show();
    panel.Hide(true);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(panel.Requests(), 0) << "a forced hide forgets every request";
    // No time passes between the forced hide and this show, so the slide out is still under way
    // when it is turned back.
    panel.Show();
    w.Seconds(0.1);
    EXPECT_TRUE(panel.Owner().ActiveSelf()) << "a show during the slide out turns it back";
    // Now 0.6 s after the hide, well past the 0.35 s in which a slide out ends, so a leftover
    // ending that switched the panel off would be caught.
    w.Seconds(0.5);
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    EXPECT_EQ(at(panel), panel.showPos);
}

TEST(ResourcePanelTest, ASpendFloatsMinusTheAmountAndFadesWhileEarningsOnlyChangeTheNumber) {
    test::ScreensTestWorld w;
    // The starting balance for the sums below: 200 + 30 = 230, then 230 - 50 = 180.
    state::GlobalGameData::SetCoinsCount(200);
    CoinsPanel& panel = *UIManager::GetCoinsPanel();
    panel.Show();
    w.Step();
    // Stops the test here on null, because the next line dereferences the pointer.
    ASSERT_NE(panel.incrementAnim, nullptr);
    engine::Text& label = *panel.incrementAnim->counterText;
    state::GlobalGameData::IncreaseCoins(30, "test");
    EXPECT_EQ(panel.coinsText->GetText(), "230");
    EXPECT_FALSE(label.Owner().ActiveSelf()) << "no label for earnings";

    // The spend must succeed, or there would be no label for the following checks to look at.
    ASSERT_TRUE(state::GlobalGameData::DecreaseCoins(50, "test"));
    EXPECT_EQ(panel.coinsText->GetText(), "180");
    EXPECT_TRUE(label.Owner().ActiveSelf());
    EXPECT_EQ(label.GetText(), "-50");
    EXPECT_EQ(label.GetColor(), panel.incrementAnim->minusColor);
    // Halfway through the 1.2 s float the label is partly transparent; the later 0.7 s brings the
    // total to 1.3 s, just past its end.
    w.Seconds(0.6);
    EXPECT_GT(label.Alpha(), 0.0f);
    EXPECT_LT(label.Alpha(), 1.0f);
    w.Seconds(0.7);
    EXPECT_FALSE(label.Owner().ActiveSelf()) << "gone after 1.2 s";

    // Cut short by the panel sliding away, it does not come back half faded.
    ASSERT_TRUE(state::GlobalGameData::DecreaseCoins(10, "test"));
    // The label is cut off at 0.5 s of its 1.2 s. The further 0.5 s lets the panel finish sliding
    // out, yet totals only 1.0 s, so the label could not have faded out by its own timing.
    w.Seconds(0.5);
    panel.Hide(true);
    w.Seconds(0.5);
    panel.Show();
    w.Step();
    EXPECT_FLOAT_EQ(label.Alpha(), 0.0f);
}

TEST(ResourcePanelTest, TheLivesPanelFloatsChangesCountsDownAndSaysFullAtTheCap) {
    test::ScreensTestWorld w;
    // Count and cap are both 5, so the panel starts full; 600 seconds is the wait that later reads
    // as "10:00".
    state::GlobalGameData::SetLifeCountMax(5);
    state::GlobalGameData::SetNextLifeAddSecsValue(600);
    state::GlobalGameData::SetLifeCount(5);
    LifePanel& panel = *UIManager::GetLifePanel();
    panel.Show();
    w.Step();
    engine::Text& label = *panel.incrementAnim->counterText;
    EXPECT_EQ(panel.lifeCounterText->GetText(), "5");
    EXPECT_EQ(panel.timerText->GetText(), "Full");
    EXPECT_FALSE(label.Owner().ActiveSelf()) << "the first count shown is no change";

    // 5 becomes 4, below the cap, so the timer text has to leave "Full" for a countdown.
    state::GlobalGameData::DecreaseLifeCount();
    EXPECT_EQ(label.GetText(), "-1");
    // The event is raised by hand since no simulated time passes here to bring a tick; it carries
    // the current remaining seconds.
    state::GlobalGameData::OnNextLifeSecsChanged().Invoke(
        state::GlobalGameData::NextLifeCountSecs());
    EXPECT_EQ(panel.timerText->GetText(), "10:00");
    // 4 + 2 = 6 goes past the cap of 5. No time has passed since the loss, so "+2" must replace a
    // "-1" that is still floating.
    state::GlobalGameData::IncreaseLifeCount(2);
    EXPECT_EQ(label.GetText(), "+2");
    EXPECT_EQ(label.GetColor(), panel.incrementAnim->plusColor);
    EXPECT_EQ(panel.lifeCounterText->GetText(), "6");
    EXPECT_EQ(panel.timerText->GetText(), "Full") << "above the cap as well";
}

TEST(ResourcePanelTest, TheLivesPanelsButtonOpensTheRefillScreenOnTheLives) {
    test::ScreensTestWorld w;
    LifePanel& panel = *UIManager::GetLifePanel();
    panel.Show();
    w.Step();
    // Calling front() on an empty list is undefined, so the test ends here if the panel has no
    // buttons.
    ASSERT_FALSE(panel.buttons.empty());
    // Raises the click directly instead of sending a tap, so this covers what the button does and
    // not whether a touch reaches it.
    panel.buttons.front()->OnClickEvent.Invoke();
    w.Seconds(0.5);
    LifeRefillScreen* screen = panelScreen(w);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Owner().ActiveSelf());
    EXPECT_TRUE(screen->lifesPanel->ActiveSelf());
}

TEST(ResourcePanelTest, TheRefillScreensPanelsSlideOutAsItStartsToClose) {
    test::ScreensTestWorld w;
    bool hidden = false;
    // The continuation sets the flag once the screen reports itself hidden, which separates the
    // start of closing from its end.
    UIManager::LifeRefillScreenShow(state::LifeRefillScreenPanelTypes::Lifes, nullptr, false)
        .Then([&hidden] { hidden = true; });
    w.Seconds(0.6);
    LifeRefillScreen& screen = *panelScreen(w);
    ASSERT_TRUE(UIManager::GetCoinsPanel()->IsShown());
    screen.closeBtn->OnClickEvent.Invoke();
    // A single step is enough for the panels to lose their requests but not for the screen to
    // finish closing; the 1.0 s further down covers that.
    w.Step();
    EXPECT_FALSE(hidden) << "still closing";
    EXPECT_FALSE(UIManager::GetCoinsPanel()->IsShown());
    EXPECT_FALSE(UIManager::GetLifePanel()->IsShown());
    EXPECT_TRUE(UIManager::GetLifePanel()->InteractionEnabled());
    w.Seconds(1.0);
    EXPECT_TRUE(hidden);
}

// The free-coins screen holds both panels with their buttons off and, closing, gives the lives
// panel's buttons back the state they had: on over the start screen, off over the refill screen.
TEST(ResourcePanelTest, FreeCoinsGiveTheLivesButtonsBackAsTheyWere) {
    // Each pass builds a fresh world, so requests and button states from the first case do not
    // carry into the second.
    for (const bool overRefill : {false, true}) {
        SCOPED_TRACE(overRefill ? "over the refill screen" : "over the start screen");
        test::ScreensTestWorld w;
        LifePanel& lives = *UIManager::GetLifePanel();
        CoinsPanel& coins = *UIManager::GetCoinsPanel();
        // The refill screen requests the panels itself; over the start screen the test has to open
        // those requests by hand.
        if (overRefill) {
            UIManager::LifeRefillScreenShow(state::LifeRefillScreenPanelTypes::Lifes, nullptr,
                                            false);
        } else {
            lives.Show();
            coins.Show();
        }
        w.Seconds(0.5);
        // Taken as a baseline because the two cases open their requests differently; only the one
        // added and later returned by the free-coins screen matters.
        const int livesRequests = lives.Requests();
        UIManager::FreeCoinsScreenShow();
        w.Seconds(0.5);
        EXPECT_EQ(lives.Requests(), livesRequests + 1);
        EXPECT_FALSE(lives.InteractionEnabled());
        EXPECT_FALSE(coins.InteractionEnabled());
        FreeCoinsScreen::Instance()->closebtn->OnClickEvent.Invoke();
        w.Seconds(0.5);
        EXPECT_EQ(lives.Requests(), livesRequests);
        // Expects true over the start screen and false over the refill screen, so switching the
        // buttons on unconditionally at closing would fail the second pass.
        EXPECT_EQ(lives.InteractionEnabled(), !overRefill);
        EXPECT_TRUE(coins.InteractionEnabled());
        // The request made before the free-coins screen opened is still held, so closing that
        // screen must not take the panel away.
        EXPECT_TRUE(lives.IsShown());
    }
}

}  // namespace
}  // namespace vellmoor::ui
