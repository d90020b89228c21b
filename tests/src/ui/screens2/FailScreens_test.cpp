/*
 * Tests the screens that follow a failed level: the offer of more time, the bomb offer and the
 * loss of a life. The fixture builds each screen from bare objects, deactivates and registers
 * them, then discards the analytics events of the set-up. Tests open a screen through UIManager or
 * the life-loss manager, press its buttons after the opening animation, and compare reports, texts
 * and events. Reading the events also empties the list, so each check sees just what happened
 * since the previous one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/state/GlobalGameData.h"
#include "src/state/LifeLoseOnFailManager.h"
#include "src/ui/AddTimeScreen.h"
#include "src/ui/BombScreen.h"
#include "src/ui/LifeLoseFlowScreens.h"
#include "src/ui/LifeLoseScreen.h"
#include "src/ui/LifePanel.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/screens2/support/ScreenFixture.h"

namespace vellmoor::ui {
namespace {

using G = state::GlobalGameData;
using Strings = std::vector<std::string>;

// The key suffix selects a plural form: 21 ends in 1 and takes form 1, 24 ends in 4 and takes form
// 2, 30 ends in 0 and takes form 3. The numbers 11 and 12 take form 3 in spite of their last
// digits.
TEST(AddTimeScreenKey, ThePluralFormFollowsTheLastDigitExceptTheTeens) {
    const std::pair<int, const char*> cases[] = {{1, "1"},  {21, "1"}, {111, "1"}, {2, "2"},
                                                 {24, "2"}, {12, "3"}, {11, "3"},  {19, "3"},
                                                 {30, "3"}, {15, "3"}};
    for (const auto& [secs, form] : cases) {
        EXPECT_EQ(AddTimeScreen::GetBtnKey(secs), std::string("key_addtimescreen_get_btn_") + form)
            << secs;
    }
}

class FailScreensTest : public ::testing::Test, public test::ScreenFixture {
protected:
    FailScreensTest() {
        G::SetLevel(7);
        // The values differ from one another so that a text filled from the wrong setting is
        // noticed. 21 also selects the singular key, which gives "+21 second".
        G::SetRewardTimeStandartMode(21);
        G::SetRewardHintStandartMode(2);
        G::SetRewardHintBombMode(3);
        // Keeps construction open while the fields below are assigned. The reset further down
        // closes it, and only after that are the screens deactivated and registered.
        auto batch = Batch();
        {
            engine::GameObject& root = Root("AddTimeScreen");
            addTime = &root.AddComponent<AddTimeScreen>();
            Fader(root);
            addTime->windowRt = &Window(root);
            addTime->AdsBtn = &Button(root, "AdsBtn");
            addTime->closeBtn = &Button(root, "closeBtn");
            addTime->adsBtnText = &Text(root, "adsBtnText");
            addTime->helpDescrText = &Text(root, "helpDescrText");
        }
        {
            engine::GameObject& root = Root("BombScreen");
            bomb = &root.AddComponent<BombScreen>();
            bomb->backgroundFaderImg = &Fader(root);
            bomb->windowRt = &Window(root);
            bomb->adBtn = &Button(root, "adBtn");
            bomb->closeBtn = &Button(root, "closeBtn");
            bomb->helpDescrText = &Text(root, "helpDescrText");
        }
        {
            engine::GameObject& root = Root("LifeLoseScreen");
            lifeLose = &root.AddComponent<LifeLoseScreen>();
            lifeLose->backgroundFaderImg = &Fader(root);
            lifeLose->windowRt = &Window(root);
            lifeLose->levelText = &Text(root, "levelText");
            lifeLose->closeBtn = &Button(root, "closeBtn");
            lifeLose->replayBtn = &Button(root, "replayBtn");
        }
        {
            engine::GameObject& root = Root("LifePanel");
            lives = &root.AddComponent<LifePanel>();
            lives->buttons.push_back(&Button(root, "plusBtn"));
        }
        batch.reset();
        // The three screens have different types, so the list is spelled out with their common
        // base. The life panel is left out and stays active.
        for (BaseScreen* s : std::initializer_list<BaseScreen*>{addTime, bomb, lifeLose})
            s->Owner().SetActive(false);
        UIManager::RegisterAddTimeScreen(addTime);
        UIManager::RegisterBombScreen(bomb);
        UIManager::RegisterLifePanel(lives);
        // This screen is reached through its own instance pointer, unlike the others, which are
        // registered with UIManager.
        LifeLoseScreen::SetInstance(lifeLose);
        // Drops whatever the set-up logged, so that the exact event lists in the tests hold.
        TakeEvents();
    }

    AddTimeScreen* addTime = nullptr;
    BombScreen* bomb = nullptr;
    LifeLoseScreen* lifeLose = nullptr;
    LifePanel* lives = nullptr;
};

// The ad button may report repeatedly, because a cancelled video leaves the player on the same
// screen. Close reports once, and the second press on it is ignored. The screen does not hide
// itself after either one.
TEST_F(FailScreensTest, TimeOutOffersTheRewardsReportsTwoEventsAndLeavesHidingToTheCaller) {
    std::vector<state::AddTimeBtnTypes> reports;
    UIManager::AddTimeScreenShow([&](state::AddTimeBtnTypes b) { reports.push_back(b); });
    EXPECT_EQ(TakeEvents(), (Strings{"level_lose_popup", "offer_show_popup"}));
    EXPECT_EQ(addTime->adsBtnText->GetText(), "+21 second");
    EXPECT_EQ(addTime->helpDescrText->GetText(), "Watch a video for more time and 2 hints");
    EXPECT_TRUE(lives->IsShown());
    // The life panel is visible for information, but its plus button must not open anything on top
    // of this offer.
    EXPECT_FALSE(lives->InteractionEnabled());
    W.Seconds(0.6);

    Press(*addTime->AdsBtn);
    Press(*addTime->AdsBtn);  // again, after a cancelled video
    Press(*addTime->closeBtn);
    Press(*addTime->closeBtn);
    EXPECT_EQ(reports, (std::vector<state::AddTimeBtnTypes>{state::AddTimeBtnTypes::AdsBtn,
                                                            state::AddTimeBtnTypes::AdsBtn,
                                                            state::AddTimeBtnTypes::CloseBtn}));
    W.Seconds(1.0);
    EXPECT_TRUE(addTime->Owner().ActiveSelf()) << "the caller hides it";
    UIManager::AddTimeScreenHide();
    W.Seconds(0.5);
    EXPECT_FALSE(addTime->Owner().ActiveSelf());
}

TEST_F(FailScreensTest, BombCloseReportsOnlyOnceTheScreenHasGone) {
    std::vector<state::BombBtnTypes> reports;
    UIManager::BombScreenShow([&](state::BombBtnTypes b) { reports.push_back(b); });
    // With an argument, each event is followed by the value of that parameter if it has one. The
    // offer event carries no reason, so it appears as the bare name.
    EXPECT_EQ(TakeEvents("reason"), (Strings{"level_lose_popup:bomb", "offer_show_popup"}));
    EXPECT_EQ(bomb->helpDescrText->GetText(), "Watch a video to defuse the bomb and get 3 hints");
    W.Seconds(0.6);
    Press(*bomb->adBtn);
    // The ad press reports at once with no wait, while close is held back until the hide animation
    // has finished, between 0.35 s and 0.45 s after the press.
    EXPECT_EQ(reports, std::vector<state::BombBtnTypes>{state::BombBtnTypes::AdBtn});

    Press(*bomb->closeBtn);
    W.Seconds(0.35);
    EXPECT_EQ(reports.size(), 1u) << "still hiding";
    W.Seconds(0.1);
    EXPECT_EQ(reports.back(), state::BombBtnTypes::CloseBtn);
    EXPECT_FALSE(bomb->Owner().ActiveSelf());
}

// Runs the real manager against the real screen, joined by the flow adapter. It goes through the
// flow twice, once ending in replay and once in close, to show that the screen can be used again.
TEST_F(FailScreensTest, TheLifeLossFlowRunsOnTheLifeLoseScreen) {
    G::SetLifeCountMax(3);
    G::SetNextLifeAddSecsValue(60);
    G::SetLifeCount(3);
    LifeLoseFlowScreens screens;
    auto& manager = W.World()
                        .CreateObject("LifeLoseOnFailManager")
                        .AddComponent<state::LifeLoseOnFailManager>();
    // The manager gets a plain pointer, and the adapter remains owned by this test.
    manager.Screens = &screens;
    std::optional<state::LifeLoseOnFailManagerResultTypes> result;
    manager.StartLifeLose(state::LifeLoseOnFailManagerRequestTypes::Bomb).Then([&](auto r) { result = r; });

    EXPECT_EQ(TakeEvents("status"), Strings{"life_lose_popup:show"});
    EXPECT_EQ(lifeLose->levelText->GetText(), "Level 7 failed");
    EXPECT_TRUE(lives->IsShown());
    EXPECT_FALSE(lives->InteractionEnabled());
    // Splits the 0.6 s opening in two: at 0.3 s the count is still 3, and by 0.6 s it has dropped
    // to 2.
    W.Seconds(0.3);
    EXPECT_EQ(G::LifeCount(), 3) << "taken once the screen is up";
    W.Seconds(0.3);
    EXPECT_EQ(G::LifeCount(), 2);

    Press(*lifeLose->replayBtn);
    W.Step(2);
    // Two frames after the press the buttons are already off, although the result arrives only
    // when the screen has gone.
    EXPECT_FALSE(lifeLose->replayBtn->Interactable()) << "no presses while it hides";
    EXPECT_FALSE(result.has_value());
    W.Seconds(0.5);
    EXPECT_EQ(result, state::LifeLoseOnFailManagerResultTypes::RestartLevel);
    EXPECT_FALSE(lives->IsShown());
    EXPECT_TRUE(lives->InteractionEnabled());
    EXPECT_EQ(TakeEvents("status"), Strings{"life_lose_popup:replay"});

    // Clears the first outcome, so the last check cannot pass on a leftover value. The lambda
    // writes into this same variable.
    result.reset();
    manager.StartLifeLose(state::LifeLoseOnFailManagerRequestTypes::AddTime).Then([&](auto r) { result = r; });
    W.Seconds(0.6);
    EXPECT_TRUE(lifeLose->closeBtn->Interactable()) << "interactable again on every opening";
    Press(*lifeLose->closeBtn);
    W.Seconds(0.5);
    EXPECT_EQ(result, state::LifeLoseOnFailManagerResultTypes::BackToStartScreen);
    // Nothing read the events since the second opening, so both the show and the close entry are
    // returned together.
    EXPECT_EQ(TakeEvents("status"), (Strings{"life_lose_popup:show", "life_lose_popup:close"}));
}

}  // namespace
}  // namespace vellmoor::ui
