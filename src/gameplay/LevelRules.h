// The rules of one run of a level, as plain values: the level clock's seconds, the wrong-tap
// penalty (the first wrong tap of a level is free, and no tap costs time without a clock), the
// rescues that saved the level, and what a finish reports: the analytics result and reason, the
// result handed to the main loop, and the run's figures (progress, wrong-tap rate, seconds).
//
// It knows no scene, screen or store: HOGamePlayController reads the clock from the game data,
// asks these rules what a second or a wrong tap does to it and writes the answer back, so every
// rule can be checked from a table.
#pragma once

#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/gameplay/FinishResults.h"

namespace vellmoor::gameplay {

class LevelRules final {
public:
    using Result = analytics::GameEventsAnalyticsManager::LevelFinishResultTypes;
    using Reason = analytics::GameEventsAnalyticsManager::LevelFinishReasonTypes;
    using Saves = analytics::GameEventsAnalyticsManager::LevelFinishVideAdsLevelSaveTypes;

    /// The clock after a step of play; at zero or below the level has run out of time.
    struct Clock final {
        int Timer = 0;
        bool TimedOut = false;
    };

    /// How a finish is reported: the analytics event's result and reason, and what the main loop
    /// is told once the player has given up the level.
    struct Finish final {
        Result EventResult = Result::win;
        Reason EventReason = Reason::win;
        FinishResults Reported = FinishResults::Success;
    };

    /// The items a full search list holds: a run's progress is its finds against it.
    static constexpr int FULL_LIST = 5;

    /// A fresh run: nothing counted, no rescue.
    void Reset() { *this = LevelRules{}; }

    /// One second of play: counted always, taken from the clock only where the level has one.
    Clock Tick(int timer, bool infiniteTime);
    /// A wrong tap: counted, and it costs penaltySeconds unless it is the run's first or the
    /// level has no clock. Penalty tells whether it cost anything (the miss icon shows it).
    struct Mistake final {
        bool Penalty = false;
        Clock After;
    };
    Mistake WrongTap(int timer, bool infiniteTime, int penaltySeconds);
    void Found() { mFoundItems += 1; }
    void HintUsed() { mHintsUsed += 1; }
    void RescuedFromTimeUp() { mTimeUpRescued = true; }
    void RescuedFromBomb() { mBombRescued = true; }

    /// How a finish result reaches the analytics and the main loop (FailTime and FailBomb once
    /// the player has closed their rescue screen).
    static Finish FinishOf(FinishResults result);

    float SecsInGame() const { return mSecsInGame; }
    int Seconds() const;
    int MissClicks() const { return mMissClicks; }
    int FoundItems() const { return mFoundItems; }
    int HintsUsed() const { return mHintsUsed; }
    /// Finds against a full list, in per cent.
    int ProgressPercent() const;
    /// Wrong taps among all taps, in per cent; 0 before any tap.
    int WrongTapPercent() const;
    Saves Rescues() const;

private:
    float mSecsInGame = 0.0f;
    int mMissClicks = 0;
    int mFoundItems = 0;
    int mHintsUsed = 0;
    bool mTimeUpRescued = false;
    bool mBombRescued = false;
};

}  // namespace vellmoor::gameplay
