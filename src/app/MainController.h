// Drives the game from the first frame to the end of the process: the start-up (curtain, game
// state, pre-start progress), then level after level in an endless loop — the start screen
// when the round calls for it, the level's set-up, play, and what follows its result (finish
// screen and rate prompt after a win, the life-loss flow after a failure, an interstitial
// before a restart, or straight on). It also counts sessions and reports session analytics
// on focus changes.
//
// Every waiting step waits for its callee's callback, re-checked once per frame; callbacks
// only set flags. The flags live in a block shared with the callbacks, so a callback that
// arrives after the loop has ended writes into live memory. Nothing in the loop times out:
// a callee that never reports stalls the loop, which is why every callee reports exactly once.
// A level whose scene cannot be loaded is reported by the level play; the loop then goes back
// to the start screen instead of waiting for a level that will never start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/gameplay/FinishResults.h"
#include "src/state/ILifeLoseOnFailManager.h"

#include <functional>
#include <memory>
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
    struct LoopState;

    engine::Task loop();
    engine::Task waitAndShowFakeProgress();
    void incrementSession();
    void sendUserPropsDebug() const;

    int mWinCntForRateGameShow = 0;
    bool mCanShowRateGame = true;
    engine::DateTime lastUnfocusTime;
    state::ILifeLoseOnFailManager* mLifeLoseManager = nullptr;
};

}  // namespace vellmoor::app
