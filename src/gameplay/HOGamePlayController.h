// Runs one level, from loading its scene bundle to one of its finish results, and keeps the
// level's order: set-up, start, the level timer and the idle hint, finds and wrong taps, the hint
// booster, pause, the time-out and bomb rescues and the save when the application loses focus.
// The rules (clock, penalty, rescues, results) are LevelRules'; a find's animation is
// FoundItemAnimations', a press of the hint HintBooster's, the bomb's slot BombFuseDisplay's,
// the rescue screens and their videos RescueOffer's and the finish event LevelFinishReport's.
//
// The main loop awaits UnloadUnUsed, Init and StartGame in turn; each reports once. A scene that
// cannot be loaded is reported by Init's completion (loaded = false), so the loop can go back to
// the start screen instead of waiting for ever. The controller is a long-lived
// object of the game screen; one scene at a time hangs below it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/gameplay/BombFuseDisplay.h"
#include "src/gameplay/ComboScoreManager.h"
#include "src/gameplay/FinishResults.h"
#include "src/gameplay/FoundItemAnimations.h"
#include "src/gameplay/HintBooster.h"
#include "src/gameplay/LevelRules.h"
#include "src/gameplay/RescueOffer.h"
#include "src/state/ModeTypes.h"
#include "src/gameplay/ILevelController_Tutorial.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace vellmoor::gameplay {

class BoosterHintBtn;
class HOGameHiddenItem;
class HOGameSceneManager;
class ITutorHand;
class ITutorialManager;
class MissIconsPool;
class SceneShifter;
class SuccessIconsPool;
class TimerText;

class HOGamePlayController final : public engine::Component, public ILevelController_Tutorial {
public:
    /// The game screen's parts the controller drives; all but the camera may be null.
    struct Parts final {
        engine::Camera* HogCamera = nullptr;
        /// The UI canvas; its height gives the scale of the found-item picture.
        engine::RectTransform* CanvasUI = nullptr;
        engine::Button* PauseBtn = nullptr;
        BoosterHintBtn* HintBtn = nullptr;
        SceneShifter* Shifter = nullptr;
        engine::GameObject* HintParticlesGO = nullptr;
        SuccessIconsPool* SuccessIcons = nullptr;
        MissIconsPool* MissIcons = nullptr;
        /// The timer label, which also shows a wrong tap's penalty.
        TimerText* Timer = nullptr;
        /// Points at the first level's tutorial item until it is found.
        ITutorHand* TutorHand = nullptr;
    };
    explicit HOGamePlayController(Parts parts);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    void SetupDI(ITutorialManager* tutorManager) { mTutorManager = tutorManager; }
    ComboScoreManager& Combo() { return mComboScoreManager; }
    /// Releases the previous level's scene.
    engine::Completion<> UnloadUnUsed();
    /// Loads and sets up the level; reports whether the scene loaded.
    engine::Completion<bool> Init(bool needRestore);
    /// Starts play; reports how the level ended.
    engine::Completion<FinishResults> StartGame();
    /// The next hint shows this item; the level table may spell the name in any letter case.
    void TutorialSetTutorHintItemName(std::string itemName) override;
    HOGameSceneManager* HogManager() const { return mHogManager; }
    state::ModeTypes CurrentMode() const { return mCurrentMode; }

    void onPauseClick(bool clicked);
    void onHintClick();

    // Counters of this run of the level (read by the analytics and by tests).
    float SecsInGame() const { return mRules.SecsInGame(); }
    int MissClickCnt() const { return mRules.MissClicks(); }
    int FoundItemsCnt() const { return mRules.FoundItems(); }
    int HintUsed() const { return mRules.HintsUsed(); }

private:
    engine::Task setupTask(bool needRestore, engine::Completer<bool> done);
    engine::Task startTask();
    engine::Task timerTask();
    engine::Task idleHintTask();
    engine::Task unloadTask(engine::Completer<> done);
    void stopControllerTasks();
    void startControllerTasks();
    void onItemFinded(const std::vector<HOGameHiddenItem*>& items);
    void onMistake();
    void onPauseButton();
    void onItemsLanded(const std::vector<HOGameHiddenItem*>& found, bool lastFind);
    void finishGame(FinishResults res);
    void reportFinish(FinishResults res);
    void continueGame();
    /// The answers to a rescue offer of a level lost as lost.
    RescueOffer::Answers rescueAnswers(FinishResults lost, std::function<void()> rescued);
    void resumeAfterRescue();
    void applyClock(LevelRules::Clock clock);
    void vibrate(int milliseconds);

    Parts mParts;
    HOGameSceneManager* mHogManager = nullptr;
    std::pair<int, int> mPlacedFor;  // the screen size the scene was placed for
    ComboScoreManager mComboScoreManager;
    bool mLastItemFound = false;
    engine::DateTime mLastFindTime;
    /// The running level's end, reported to the main loop.
    std::optional<engine::Completer<FinishResults>> mFinish;
    state::ModeTypes mCurrentMode = state::ModeTypes::standart;
    LevelRules mRules;
    FoundItemAnimations mFindAnimations;
    BombFuseDisplay mBombFuse;
    HintBooster mHint;
    ITutorialManager* mTutorManager = nullptr;
    bool mNeedRestore = false;
};

}  // namespace vellmoor::gameplay
