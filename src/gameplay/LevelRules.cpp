/*
 * Keeps the counts of one run and turns them into clock values, percentages and a finish report.
 * The time left is never stored: Tick and WrongTap receive it and return the new value, changing
 * only their own counters. The percentages and the rescue summary are worked out from the counts
 * when asked for.
 */
#include "src/gameplay/LevelRules.h"

#include <cmath>

namespace vellmoor::gameplay {

LevelRules::Clock LevelRules::Tick(int timer, bool infiniteTime) {
    mSecsInGame += 1.0f;
    if (infiniteTime) return {timer, false};
    return {timer - 1, timer - 1 <= 0};
}

LevelRules::Mistake LevelRules::WrongTap(int timer, bool infiniteTime, int penaltySeconds) {
    // Read before the increment, or the run's first wrong tap would be charged. Later ones may
    // take the clock below zero: 3 seconds left and a penalty of 5 give -2, timed out.
    const bool penalty = mMissClicks > 0 && !infiniteTime;
    mMissClicks += 1;
    if (!penalty) return {false, {timer, false}};
    return {true, {timer - penaltySeconds, timer - penaltySeconds <= 0}};
}

LevelRules::Finish LevelRules::FinishOf(FinishResults result) {
    switch (result) {
        case FinishResults::FailTime:
        case FinishResults::RestartByTime:
            return {Result::lose, Reason::time_up, FinishResults::RestartByTime};
        case FinishResults::FailBomb:
        case FinishResults::RestartByBomb:
            return {Result::lose, Reason::bomb, FinishResults::RestartByBomb};
        case FinishResults::RestartByPause:
            return {Result::restart, Reason::restart, FinishResults::RestartByPause};
        case FinishResults::Success:
            return {Result::win, Reason::win, FinishResults::Success};
        // Next shares the win report with Success but stays Next for the main loop.
        case FinishResults::Next:
            break;
    }
    return {Result::win, Reason::win, FinishResults::Next};
}

int LevelRules::Seconds() const { return static_cast<int>(std::lround(mSecsInGame)); }

int LevelRules::ProgressPercent() const {
    return static_cast<int>(std::lround(100.0 * mFoundItems / FULL_LIST));
}

int LevelRules::WrongTapPercent() const {
    // Each find is one tap that found something.
    const int taps = mMissClicks + mFoundItems;
    // One miss and two finds give 33; the check avoids dividing by zero.
    return taps == 0 ? 0 : static_cast<int>(std::lround(100.0 * mMissClicks / taps));
}

LevelRules::Saves LevelRules::Rescues() const {
    if (mTimeUpRescued && mBombRescued) return Saves::time_up_and_bomb;
    if (mTimeUpRescued) return Saves::time_up;
    return mBombRescued ? Saves::bomb : Saves::none;
}

}  // namespace vellmoor::gameplay
