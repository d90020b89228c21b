/*
 * Drives LevelRules through the events of a run: seconds passing, wrong taps, finds, rescues and
 * hints. The remaining time is passed in as an argument and the new value is read from the
 * returned struct, while the counts build up inside the object from call to call. That is why
 * tests about accumulated figures keep one object through several steps, and table tests about
 * single results build a fresh one per row. FinishOf is called without an object, since it only
 * translates one finish kind into analytics and loop values.
 */
#include "src/gameplay/LevelRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellmoor::gameplay {
namespace {

using Result = LevelRules::Result;
using Reason = LevelRules::Reason;
using Saves = LevelRules::Saves;

TEST(LevelRulesTest, ASecondOfPlayRunsTheClockDownOnlyWhereTheLevelHasOne) {
    struct Case {
        int Timer;
        bool Infinite;
        int After;
        bool TimedOut;
    };
    // A timed level runs out once the lowered value is zero or less: 1 becomes 0 and times out,
    // and -3 becomes -4 and still reports it. An infinite level keeps its value, so even 0 is no
    // timeout there.
    for (const Case& c : std::vector<Case>{{10, false, 9, false}, {2, false, 1, false}, {1, false, 0, true},
                                           {-3, false, -4, true}, {1, true, 1, false}, {0, true, 0, false}}) {
        LevelRules rules;
        const auto clock = rules.Tick(c.Timer, c.Infinite);
        EXPECT_EQ(clock.Timer, c.After) << c.Timer << (c.Infinite ? " infinite" : "");
        EXPECT_EQ(clock.TimedOut, c.TimedOut) << c.Timer << (c.Infinite ? " infinite" : "");
        EXPECT_EQ(rules.SecsInGame(), 1.0f) << "a second counts with or without a clock";
    }
}

TEST(LevelRulesTest, TheFirstWrongTapIsFreeAndEachLaterOneCostsThePenalty) {
    LevelRules rules;
    struct Step {
        int Timer;
        bool Penalty;
        int After;
        bool TimedOut;
    };
    // A 5-second penalty against a clock of 30, then one near its end.
    for (const Step& s : std::vector<Step>{{30, false, 30, false}, {30, true, 25, false}, {25, true, 20, false},
                                           {5, true, 0, true}}) {
        // The same rules object serves all four steps because the charge depends on the taps
        // before it. The first tap leaves 30 alone, the next ones take 5 each, and the last brings
        // 5 down to exactly 0, which counts as timed out.
        const auto tap = rules.WrongTap(s.Timer, false, 5);
        EXPECT_EQ(tap.Penalty, s.Penalty) << "tap " << rules.MissClicks();
        EXPECT_EQ(tap.After.Timer, s.After) << "tap " << rules.MissClicks();
        EXPECT_EQ(tap.After.TimedOut, s.TimedOut) << "tap " << rules.MissClicks();
    }
    // The free tap is counted too: four misses, three penalties.
    EXPECT_EQ(rules.MissClicks(), 4);

    rules.Reset();
    EXPECT_FALSE(rules.WrongTap(30, false, 5).Penalty) << "a new run's first wrong tap is free again";
}

TEST(LevelRulesTest, WithoutAClockNoWrongTapCostsTime) {
    LevelRules rules;
    for (int k = 0; k < 3; ++k) {
        // With a clock, the second tap would take 5 from 1 and end the level, so an unchanged 1
        // proves that the infinite flag wins.
        const auto tap = rules.WrongTap(1, true, 5);
        EXPECT_FALSE(tap.Penalty);
        EXPECT_EQ(tap.After.Timer, 1);
        EXPECT_FALSE(tap.After.TimedOut);
    }
    EXPECT_EQ(rules.MissClicks(), 3) << "the taps still count for the wrong-tap rate";
}

TEST(LevelRulesTest, EachFinishReachesTheAnalyticsAndTheLoopAsItsOwnKind) {
    struct Case {
        FinishResults Finish;
        Result EventResult;
        Reason EventReason;
        FinishResults Reported;
    };
    // Only FailTime and FailBomb change on the way to the loop, becoming RestartByTime and
    // RestartByBomb. The other kinds are reported as they came in.
    for (const Case& c : std::vector<Case>{
             {FinishResults::FailTime, Result::lose, Reason::time_up, FinishResults::RestartByTime},
             {FinishResults::RestartByTime, Result::lose, Reason::time_up, FinishResults::RestartByTime},
             {FinishResults::FailBomb, Result::lose, Reason::bomb, FinishResults::RestartByBomb},
             {FinishResults::RestartByBomb, Result::lose, Reason::bomb, FinishResults::RestartByBomb},
             {FinishResults::RestartByPause, Result::restart, Reason::restart, FinishResults::RestartByPause},
             {FinishResults::Success, Result::win, Reason::win, FinishResults::Success},
             {FinishResults::Next, Result::win, Reason::win, FinishResults::Next},
         }) {
        const auto finish = LevelRules::FinishOf(c.Finish);
        const int kind = static_cast<int>(c.Finish);
        EXPECT_EQ(finish.EventResult, c.EventResult) << kind;
        EXPECT_EQ(finish.EventReason, c.EventReason) << kind;
        EXPECT_EQ(finish.Reported, c.Reported) << kind;
    }
}

TEST(LevelRulesTest, TheRunsFiguresRoundAndNeverDivideByZero) {
    struct Case {
        int Finds;
        int Misses;
        int Progress;
        int WrongRate;
    };
    // Two finds give 40, so each find is worth 20 percent and five fill the level. The wrong rate
    // is misses over all taps: 1 of 3 gives 33 and 2 of 3 gives 67, which rounds where truncation
    // would give 66. With no taps at all the rate is 0.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0}, {5, 0, 100, 0}, {0, 3, 0, 100}, {2, 1, 40, 33},
                                           {1, 1, 20, 50}, {1, 2, 20, 67}}) {
        LevelRules rules;
        for (int k = 0; k < c.Finds; ++k) rules.Found();
        for (int k = 0; k < c.Misses; ++k) rules.WrongTap(100, false, 1);
        EXPECT_EQ(rules.ProgressPercent(), c.Progress) << c.Finds << " finds, " << c.Misses << " misses";
        EXPECT_EQ(rules.WrongTapPercent(), c.WrongRate) << c.Finds << " finds, " << c.Misses << " misses";
    }
}

TEST(LevelRulesTest, RescuesAreReportedTogetherAndAResetForgetsThem) {
    LevelRules rules;
    EXPECT_EQ(rules.Rescues(), Saves::none);
    rules.RescuedFromBomb();
    EXPECT_EQ(rules.Rescues(), Saves::bomb);
    rules.RescuedFromTimeUp();
    EXPECT_EQ(rules.Rescues(), Saves::time_up_and_bomb);
    rules.Reset();
    // If Reset had kept the earlier bomb rescue, this would read time_up_and_bomb.
    rules.RescuedFromTimeUp();
    EXPECT_EQ(rules.Rescues(), Saves::time_up);

    for (int k = 0; k < 3; ++k) rules.Tick(10, false);
    rules.HintUsed();
    EXPECT_EQ(rules.Seconds(), 3);
    EXPECT_EQ(rules.HintsUsed(), 1);
    rules.Reset();
    EXPECT_EQ(rules.Seconds(), 0);
    EXPECT_EQ(rules.HintsUsed(), 0);
}

}  // namespace
}  // namespace vellmoor::gameplay
