// Drives the game from the first frame to the end of the process: the start-up (curtain, game
// state, pre-start progress), then level after level in an endless loop — the start screen
// when the round calls for it, the level's set-up, play, and what follows its result (finish
// screen and rate prompt after a win, the life-loss flow after a failure, an interstitial
// before a restart, or straight on). It also counts sessions and reports session analytics
// on focus changes.
//
// Every waiting step awaits its callee's completion: the loop's task goes on in the first frame
// after the report (at once when it came before the wait), and the round's decisions are locals
// of that task. Nothing in the loop times out: a callee that never reports stalls the loop,
// which is why every callee reports exactly once and a completion left unreported is named as a
// fault. A level whose scene cannot be loaded is reported by the level play; the loop then goes
// back to the start screen instead of waiting for a level that will never start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/gameplay/FinishResults.h"
#include "src/state/ILifeLoseOnFailManager.h"

#include <string_view>

namespace vellmoor::app {

class MainController final : public engine::Component {
public:
    /// The level play as the loop uses it (the hidden-object controller in the game).
    class ILevelPlay {
    public:
        virtual ~ILevelPlay() = default;
        /// Releases what the previous level left.
        virtual engine::Completion<> UnloadUnUsed() = 0;
        /// Sets up the current level (restored from the save when needRestore); reports whether
        /// the scene loaded.
        virtual engine::Completion<bool> Init(bool needRestore) = 0;
        /// Starts play; reports the level's result.
        virtual engine::Completion<gameplay::FinishResults> StartGame() = 0;
    };

    static constexpr std::string_view SAVEDATA_GAMEPLAY_SHOWED = "savedata_gameplay_showed";
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int TWEEN_CAPACITY = 200;
    static constexpr int SEQUENCE_CAPACITY = 125;
    static constexpr double SESSION_GAP_MINUTES = 30.0;
    static constexpr double START_UNFOCUS_MINUTES = 40.0;
    static constexpr double FAKE_PROGRESS_SECS = 1.0;
    static constexpr int RATE_PROMPT_WINS = 4;

    ILevelPlay* gamePlayController = nullptr;

    void SetupDI(state::ILifeLoseOnFailManager* lifeLoseManager) {
        mLifeLoseManager = lifeLoseManager;
    }

    int WinCntForRateGameShow() const { return mWinCntForRateGameShow; }
    bool CanShowRateGame() const { return mCanShowRateGame; }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    engine::Task loop();
    engine::Task waitAndShowFakeProgress();
    /// What follows a restart or a lost level; decides whether the next round opens the start
    /// screen.
    engine::Task afterFailure(gameplay::FinishResults endRes, bool& needShowStartScreen);
    /// What follows a win: the rate prompt when due, then the finish screen; the level advances.
    engine::Task afterWin();
    void incrementSession();
    void sendUserPropsDebug() const;

    int mWinCntForRateGameShow = 0;
    bool mCanShowRateGame = true;
    engine::DateTime lastUnfocusTime;
    state::ILifeLoseOnFailManager* mLifeLoseManager = nullptr;
};

}  // namespace vellmoor::app
