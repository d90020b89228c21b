/*
 * Checks how lives come back with time, both while the game was closed and while it runs. A test
 * sets the cap, the refill time and the saved date of the next life, then lets Start or the
 * world's Init catch up against the manual clock. Later ticks move that clock and the frames
 * together.
 */
#include "src/state/NextLifeChecker.h"

#include "src/state/GlobalGameData.h"
#include "tests/src/support/StateTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellmoor::state {
namespace {

using G = GlobalGameData;
using engine::TimeSpan;

class NextLifeCheckerTest : public ::testing::Test {
protected:
    NextLifeCheckerTest() {
        G::OnNextLifeSecsChanged().Add(this, this, [this](double s) { shown.push_back(NextLifeChecker::CountdownText(s)); });
    }
    /// One second of real time away and in the game.
    void tick() {
        w.Clock().Advance(TimeSpan::FromSeconds(1));
        w.Step(60);
    }
    // Stores the moment the next life is due; a negative span puts it in the past.
    void saveDate(TimeSpan fromNow) {
        w.Prefs().SetString(G::SAVEDATA_LIFE_COUNTER_NEXT_DATE, (w.Clock().UtcNow() + fromNow).ToTicksString());
    }

    test::StateTestWorld w;
    // Gets one text for each countdown notice, so an unchanged size means that the countdown stood
    // still.
    std::vector<std::string> shown;
};

TEST_F(NextLifeCheckerTest, StartCatchesUpLivesEarnedWhileClosedUpToTheCap) {
    auto& p = w.Prefs();
    p.SetString(G::SAVEDATA_APP_VER, "1.0.0");
    p.SetInt(G::SAVEDATA_CONFIG_VER, 3);
    p.SetInt(G::SAVEDATA_GAME_STATE, 1);
    p.SetInt(G::SAVEDATA_LEVEL, 3);
    p.SetInt(G::SAVEDATA_LIFE_COUNTER, 1);
    // With 60 seconds a life, lives fell due 150, 90 and 30 seconds ago. One saved life plus three
    // would make four, and the cap holds it at three.
    saveDate(-TimeSpan::FromSeconds(150));
    w.Init();
    EXPECT_EQ(G::LifeCount(), 3);  // 3 of 3 (refill 60 s from the fixture configuration)
    tick();
    EXPECT_TRUE(shown.empty());  // at the cap no countdown

    G::DecreaseLifeCount();
    tick();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "00:59");
}

TEST_F(NextLifeCheckerTest, PartialCatchUpLeavesTheRestOfTheCountdown) {
    G::SetLifeCountMax(3);
    G::SetNextLifeAddSecsValue(60);
    G::SetLifeCount(0);
    // Lives fell due 90 and 30 seconds ago, which gives two, and the third is due in 30 seconds.
    saveDate(-TimeSpan::FromSeconds(90));
    NextLifeChecker::Start();
    EXPECT_EQ(G::LifeCount(), 2);
    EXPECT_EQ(shown, std::vector<std::string>{"00:30"});

    // After 29 ticks one of the 30 seconds is left; the next tick brings the third life and
    // reaches the cap.
    for (int i = 0; i < 29; ++i) tick();
    EXPECT_EQ(G::LifeCount(), 2);
    EXPECT_EQ(shown.back(), "00:01");
    tick();
    EXPECT_EQ(G::LifeCount(), 3);
    const std::size_t count = shown.size();
    tick();
    tick();
    EXPECT_EQ(shown.size(), count);  // full: the countdown stands still
}

TEST_F(NextLifeCheckerTest, WithoutASavedDateTheCountdownStartsFromNow) {
    G::SetLifeCountMax(5);
    G::SetNextLifeAddSecsValue(3700);
    G::SetLifeCount(2);
    NextLifeChecker::Start();
    EXPECT_EQ(shown, std::vector<std::string>{"01:40"});  // 1 h 1 min 40 s, hours dropped
    EXPECT_EQ(G::LifeCount(), 2);
}

TEST_F(NextLifeCheckerTest, AClockSetBackNeverLengthensTheWaitBeyondOneRefill) {
    G::SetLifeCountMax(3);
    G::SetNextLifeAddSecsValue(60);
    G::SetLifeCount(1);
    saveDate(TimeSpan::FromMinutes(30));  // saved under a clock that ran ahead
    NextLifeChecker::Start();
    EXPECT_EQ(shown.back(), "01:00");

    tick();
    // Measured against the clock set back, the due date would be over ten minutes away, so the
    // wait is cut to one refill of 60 seconds.
    w.Clock().Advance(-TimeSpan::FromMinutes(10));
    tick();
    EXPECT_EQ(shown.back(), "01:00");
    EXPECT_LE(G::NextLifeCountSecs(), 60.0);
}

TEST(NextLifeCountdown, ShowsMinutesAndSecondsOnly) {
    EXPECT_EQ(NextLifeChecker::CountdownText(3700), "01:40");
    // Fractions are cut off, not rounded: 59.7 would otherwise read 01:00.
    EXPECT_EQ(NextLifeChecker::CountdownText(59.7), "00:59");
    EXPECT_EQ(NextLifeChecker::CountdownText(600), "10:00");
}

}  // namespace
}  // namespace vellmoor::state
