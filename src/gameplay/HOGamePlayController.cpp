/*
 * Runs one level from loading its scene to reporting how it ended. UnloadUnUsed removes the
 * previous scene, Init loads, places and wires the next one, and StartGame starts the clock and
 * returns a completion that carries the result; they are meant to run in that order, since Init
 * does not remove an earlier scene itself. During play the scene's events go through the level
 * rules, the combo score and the found animations, and the ends of play meet in finishGame, which
 * either reports or first offers a rescue. The named tasks for clock, idle nudge, start and hint
 * are stopped together whenever play halts.
 */
#include "src/gameplay/HOGamePlayController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/AsciiCase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/SourceLoader.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/TimerText.h"
#include "src/gameplay/HOGameCam.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/HintBooster.h"
#include "src/gameplay/ITutorHand.h"
#include "src/gameplay/ITutorialManager.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/gameplay/LevelFinishReport.h"
#include "src/gameplay/MissIconsPool.h"
#include "src/gameplay/RescueOffer.h"
#include "src/gameplay/SceneShifter.h"
#include "src/gameplay/SceneTemplateReader.h"
#include "src/gameplay/SuccessIconsPool.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/UIManager.h"

#include <algorithm>
#include <memory>

namespace vellmoor::gameplay {

namespace {

using Analytics = analytics::GameEventsAnalyticsManager;

// Tasks are started and stopped by these names, so both sides must use the same constant.
constexpr const char* TIMER_TASK = "timer";
constexpr const char* IDLE_HINT_TASK = "idleHint";
constexpr const char* START_TASK = "start";
constexpr const char* HINT_TASK = "hint";
constexpr double IDLE_HINT_SECONDS = 8.0;
constexpr float SWIPE_CAMERA_SECONDS = 3.0f;

engine::DateTime now() { return engine::World::Current().Clock().UtcNow(); }

}  // namespace

// The hint gets a function that returns the scene instead of a pointer, because mHogManager
// changes with each load and is null in between.
HOGamePlayController::HOGamePlayController(Parts parts)
    : mParts(parts),
      mFindAnimations(*this, parts.CanvasUI,
                      [this](const auto& found, bool lastFind) { onItemsLanded(found, lastFind); }),
      mBombFuse([this] { finishGame(FinishResults::FailBomb); }),
      mHint(parts.HintBtn, parts.HintParticlesGO, [this] { return mHogManager; }, mRules) {}

// A window resized (or a device turned) during a level: once the HUD has laid itself out for the
// new shape, in this frame's updates, the scene is placed between its panels again and the
// camera's bounds follow; an animated zoom-out is let finish first.
void HOGamePlayController::LateUpdate() {
    if (mHogManager == nullptr || mParts.Shifter == nullptr || mParts.HogCamera == nullptr) return;
    const auto& screen = GetWorld().Static<engine::Screen>();
    const std::pair<int, int> size{screen.Width(), screen.Height()};
    // The usual case: the scene already stands for this screen size.
    if (size == mPlacedFor) return;
    HOGameCam* cam = HOGameCam::Instance();
    // mPlacedFor is left as it was, so the next frame tries again until the zoom-out has ended.
    if (cam != nullptr && cam->ZoomingOut()) return;
    // Read before the scene is placed again, because placing puts the camera back to its default
    // size and the player's zoom would be lost.
    const float zoom = cam != nullptr ? cam->CurZoom() : 1.0f;
    mParts.Shifter->InitSceneSizesAndPos(mHogManager->SceneResolution(), mHogManager->GetTransform(), *mParts.HogCamera);
    mPlacedFor = size;
    if (cam != nullptr) cam->Refit(zoom);
}

void HOGamePlayController::Awake() {
    if (mParts.PauseBtn != nullptr) {
        // Removing before adding keeps a single subscription even if this runs twice; a double one
        // would open the pause screen twice for one click.
        mParts.PauseBtn->OnClickEvent.Remove(this, &HOGamePlayController::onPauseButton);
        mParts.PauseBtn->OnClickEvent.Add(this, &HOGamePlayController::onPauseButton);
    }
    if (mParts.HintBtn != nullptr) {
        mParts.HintBtn->OnClick.Remove(this, &HOGamePlayController::onHintClick);
        mParts.HintBtn->OnClick.Add(this, &HOGamePlayController::onHintClick);
    }
    if (mParts.HintParticlesGO != nullptr) mParts.HintParticlesGO->SetActive(false);
}

void HOGamePlayController::OnDestroy() {
    mFindAnimations.StopAll();
    if (mParts.PauseBtn != nullptr) mParts.PauseBtn->OnClickEvent.RemoveAll(this);
    if (mParts.HintBtn != nullptr) mParts.HintBtn->OnClick.RemoveAll(this);
}

void HOGamePlayController::onPauseButton() { onPauseClick(true); }

// --- unload and set-up ---------------------------------------------------------------------

engine::Completion<> HOGamePlayController::UnloadUnUsed() {
    engine::Completer<> done;
    // The completion has to be taken here, since the next line moves the completer into the task.
    auto unloaded = done.GetCompletion();
    StartTask(unloadTask(std::move(done)), "unload");
    return unloaded;
}

engine::Task HOGamePlayController::unloadTask(engine::Completer<> done) {
    // Remembered now because the pointer is cleared below, while the second wait still depends on
    // it. Without a scene the task reports without waiting a frame.
    const bool hadScene = mHogManager != nullptr;
    // A found animation still running refers to the scene's items.
    mFindAnimations.KillAll();
    if (hadScene) {
        GetWorld().Destroy(mHogManager->Owner());
        // Cleared before the wait, so LateUpdate and a hint click in the next frames see no scene
        // instead of one being destroyed.
        mHogManager = nullptr;
        co_await engine::NextFrame{};
    }
    // Assets are shared by pointer and freed with their last user: nothing else to wait for.
    if (hadScene) co_await engine::NextFrame{};
    done.Report();
}

engine::Completion<bool> HOGamePlayController::Init(bool needRestore) {
    if (mParts.HintParticlesGO != nullptr) mParts.HintParticlesGO->SetActive(false);
    // A setup still loading is stopped, so that two of them cannot both place a scene under this
    // object.
    StopTask("setup");
    engine::Completer<bool> done;
    auto loaded = done.GetCompletion();
    StartTask(setupTask(needRestore, std::move(done)), "setup");
    return loaded;
}

engine::Task HOGamePlayController::setupTask(bool needRestore, engine::Completer<bool> done) {
    // What the last level left behind is cleared before the load, so nothing of its score, rules
    // or tutorial hint carries over into the new one.
    mLastItemFound = false;
    mRules.Reset();
    mNeedRestore = needRestore;
    mHint.SetTutorItemName({});
    mComboScoreManager.ResetAll();
    if (mParts.SuccessIcons != nullptr) mParts.SuccessIcons->ResetAll();
    state::GlobalGameData::StarsScoreReset();
    ui::UIManager::CheckTimerVisibility();
    if (mParts.HintBtn != nullptr) mParts.HintBtn->EnableBtn(true);

    const auto row = state::GlobalGameData::LevelDifficulty();
    // Without a difficulty row the name stays empty and the bomb index -1; further down the mode
    // falls back to standart, and difficulty and layout to 1.
    const std::string sceneName = row ? row->GetSceneName() : std::string();
    const int bombIndx = row ? row->bombindx : -1;
    // Only the path is lower-cased, the asset keeps its spelling: a scene "OldAttic" is looked for
    // in "crimescenes/oldattic" under the name "OldAttic".
    const std::string path = "crimescenes/" + engine::ToLowerAscii(sceneName);
    engine::Log::Info("[TRYING LOADING CRIMESCENE]{}", path);
    // Shared with the loader's callback, which may outlive this task.
    auto result = std::make_shared<std::pair<bool, std::shared_ptr<const engine::ObjectTemplate>>>();
    // The flag tells "not answered yet" from "answered with nothing": the loop below waits for the
    // flag alone, and a null template after it means the load failed.
    content::SourceLoader::LoadBundleAsset(path, sceneName, true, &SceneTemplateReader::Read, [result](std::shared_ptr<const engine::ObjectTemplate> t) {
        *result = {true, std::move(t)};
    });
    while (!result->first) co_await engine::NextFrame{};
    if (!result->second) {
        engine::Log::Error("[FAIL LOADING CRIMESCENE]{}", path);
        done.Report(false);
        co_return;
    }
    engine::Log::Info("[COMPLETE LOADING CRIMESCENE]{}", path);
    auto& scene = GetWorld().Instantiate(*result->second, &Owner());
    scene.GetTransform().SetLocalPosition({});
    scene.GetTransform().SetLocalRotation(0.0f);
    scene.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    mHogManager = scene.GetComponent<HOGameSceneManager>();
    mCurrentMode = row ? row->GetMode() : state::ModeTypes::standart;
    // A template without a scene manager counts as a failed load. The object just made is
    // destroyed again, and mHogManager stays null, which the play methods check for.
    if (mHogManager == nullptr) {
        engine::Log::Error("[FAIL LOADING CRIMESCENE]{}", path);
        GetWorld().Destroy(scene);
        done.Report(false);
        co_return;
    }
    mHogManager->InitForGame(std::string(state::ModeTypeName(mCurrentMode)),
                             row ? row->GetDiff() : 1, row ? row->GetLayout() : 1,
                             state::GlobalGameData::BombSecs(), bombIndx, mNeedRestore,
                             mParts.HogCamera, row ? row->tutorItem : std::string());
    if (mParts.Shifter != nullptr && mParts.HogCamera != nullptr) {
        mParts.Shifter->InitSceneSizesAndPos(mHogManager->SceneResolution(), scene.GetTransform(), *mParts.HogCamera);
        const auto& screen = GetWorld().Static<engine::Screen>();
        // Noted so that LateUpdate does not place the scene a second time for the same screen
        // size.
        mPlacedFor = {screen.Width(), screen.Height()};
    }
    co_await engine::NextFrame{};
    if (row && row->GetTutorSwipe()) mHogManager->SetCamLeftPos();
    if (auto* list = ui::UIManager::ItemsPreviewContainer()) {
        list->SetImages(mHogManager->ActiveItemsAtStart(),
                        mCurrentMode == state::ModeTypes::silhouette);
    }
    auto* m = mHogManager;
    // Removed first so that a find is never counted twice; the mistake event below is handled the
    // same way.
    m->OnItemFindedEvent.Remove(this, &HOGamePlayController::onItemFinded);
    m->OnItemFindedEvent.Add(this, &HOGamePlayController::onItemFinded);
    mBombFuse.Watch(*m);
    m->OnMistakeClickEvent.Remove(this, &HOGamePlayController::onMistake);
    m->OnMistakeClickEvent.Add(this, &HOGamePlayController::onMistake);
    // A restored level goes on with the time already held in the game data; only a fresh one gets
    // the full level time.
    if (!mNeedRestore) state::GlobalGameData::SetTimer(state::GlobalGameData::LevelTime());
    co_await engine::NextFrame{};
    if (mParts.TutorHand != nullptr && HOGameSceneManager::TutorialItem() != nullptr) mParts.TutorHand->ShowAnim();
    done.Report(true);
}

// --- play ----------------------------------------------------------------------------------

engine::Completion<FinishResults> HOGamePlayController::StartGame() {
    // Animations and tasks of a level still running are stopped before its completion goes, so
    // none of them can finish the new level.
    mFindAnimations.KillAll();
    stopControllerTasks();
    {
        // A level started over a running one calls that one off: its end is never reported.
        const engine::CompletionFaults::Teardown calledOff;
        mFinish.reset();
    }
    // The completion exists before the start task runs, so an end of the level has somewhere to be
    // reported from the first moment.
    auto& finish = mFinish.emplace();
    auto finished = finish.GetCompletion();
    StartTask(startTask(), START_TASK);
    return finished;
}

void HOGamePlayController::reportFinish(FinishResults res) {
    if (mFinish) mFinish->Report(res);
}

engine::Task HOGamePlayController::startTask() {
    if (mHogManager == nullptr) co_return;
    // The idle nudge counts from here until the first item is found.
    mLastFindTime = now();
    HOGameSceneManager::SetCanInput(true);
    mHogManager->StartGame(mNeedRestore);
    state::GlobalGameData::SetCurrentGameState(state::GameStates::InGame);
    startControllerTasks();
    mComboScoreManager.StartGame();
    if (mTutorManager != nullptr) mTutorManager->StartTutor();
    const auto row = state::GlobalGameData::LevelDifficulty();
    if (row && row->GetTutorSwipe()) {
        co_await engine::NextFrame{};
        // Shared with the camera's callback, because stopControllerTasks can end this task while
        // the camera is still moving.
        auto done = std::make_shared<bool>(false);
        // The target is half the scene's width at height 0: a scene 2000 units wide sends the
        // camera to x = 1000 while it zooms out.
        mHogManager->ZoomOutAndMoveCam({mHogManager->SceneResolution().X * 0.5f, 0.0f, 0.0f}, SWIPE_CAMERA_SECONDS,
                                       [done] { *done = true; });
        while (!*done) co_await engine::NextFrame{};
    }
}

void HOGamePlayController::startControllerTasks() {
    StartTask(timerTask(), TIMER_TASK);
    StartTask(idleHintTask(), IDLE_HINT_TASK);
}

// Stops the start and hint tasks too, though startControllerTasks starts only the clock and the
// idle nudge. A swipe or hint interrupted by a pause is therefore not taken up again by
// continueGame.
void HOGamePlayController::stopControllerTasks() {
    StopTask(TIMER_TASK);
    StopTask(IDLE_HINT_TASK);
    StopTask(START_TASK);
    StopTask(HINT_TASK);
}

engine::Task HOGamePlayController::timerTask() {
    // The first tick comes a full second after the start, and again after each resume, since
    // resuming starts this task anew.
    co_await engine::WaitSeconds{1.0};
    while (true) {
        while (state::GlobalGameData::Pause()) co_await engine::NextFrame{};
        // The pause is checked just before the tick, so a second that ends during a pause is
        // counted only once the pause is over.
        const auto clock = mRules.Tick(state::GlobalGameData::Timer(), state::GlobalGameData::IsInfiniteTimeMode());
        applyClock(clock);
        // applyClock has already taken the level to finishGame by now, so the loop leaves instead
        // of ticking again.
        if (clock.TimedOut) co_return;
        co_await engine::WaitSeconds{1.0};
    }
}

engine::Task HOGamePlayController::idleHintTask() {
    while (!mLastItemFound) {
        // Checked once a second, so the nudge comes up to about a second late: with checks falling
        // at 7.5 and 8.5 seconds after the last find, it plays at 8.5. Resetting the time makes
        // the next nudge wait another 8 seconds.
        if ((now() - mLastFindTime).TotalSeconds() >= IDLE_HINT_SECONDS) {
            if (mParts.HintBtn != nullptr) mParts.HintBtn->IdleAnim();
            mLastFindTime = now();
        }
        co_await engine::WaitSeconds{1.0};
    }
}

void HOGamePlayController::vibrate(int milliseconds) {
    auto& world = GetWorld();
    // The device service is optional; a world without one does not vibrate.
    if (state::GlobalGameData::VibroEnabled() && world.HasService<engine::IDevice>()) {
        world.Service<engine::IDevice>().Vibrate(milliseconds);
    }
}

// Writes the clock back; a clock run out ends the level.
void HOGamePlayController::applyClock(LevelRules::Clock clock) {
    // Stored before the level is ended, so whatever finishGame calls reads the final time.
    if (clock.Timer != state::GlobalGameData::Timer()) state::GlobalGameData::SetTimer(clock.Timer);
    if (clock.TimedOut) finishGame(FinishResults::FailTime);
}

void HOGamePlayController::onMistake() {
    // The rules decide whether this wrong tap costs time. The icon, the combo break and the
    // vibration come either way; only a penalty touches the clock, and it can end the level by
    // running it out.
    const auto tap =
        mRules.WrongTap(state::GlobalGameData::Timer(), state::GlobalGameData::IsInfiniteTimeMode(),
                        state::GlobalGameData::MissClickTimePenalty());
    if (mParts.MissIcons != nullptr) mParts.MissIcons->ShowMissIcon(tap.Penalty);
    mComboScoreManager.FailedMatch();
    vibrate(state::GlobalGameData::VibroMistakeMS());
    if (tap.Penalty) {
        if (mParts.Timer != nullptr) mParts.Timer->ShowPenalty(state::GlobalGameData::MissClickTimePenalty());
        applyClock(tap.After);
    }
}

void HOGamePlayController::onItemFinded(const std::vector<HOGameHiddenItem*>& items) {
    if (items.empty() || mHogManager == nullptr) return;
    // Items found together count as one find: three items in one event give one combo step, one
    // icon and one analytics step, which carries the first item's name.
    mRules.Found();
    mLastFindTime = now();
    const int points = mComboScoreManager.CorrectMatch();
    if (mParts.SuccessIcons != nullptr) mParts.SuccessIcons->ShowSuccessIcon(points);
    state::GlobalGameData::StarsScoreIncrease(points);
    Analytics::SendEvent__game_complete_step(items.front()->ItemName(), mRules.FoundItems());
    // On the first level any find hides the hand and drops the tutorial item, but the tutorial
    // step is sent only when that item is among those found.
    if (state::GlobalGameData::Level() == 1 && HOGameSceneManager::TutorialItem() != nullptr) {
        if (std::find(items.begin(), items.end(), HOGameSceneManager::TutorialItem()) != items.end()) {
            Analytics::SendEvent__tutorial_complete_step(Analytics::TutorialStepTypes::tap_to_object,
                                                         state::GlobalGameData::Level());
        }
        if (mParts.TutorHand != nullptr) mParts.TutorHand->Hide();
        HOGameSceneManager::SetTutorialItem(nullptr);
    }
    // Nothing is left to find, yet the level is not over until the items have landed. Stopping the
    // clock now keeps it from running out during the flight, and mLastItemFound turns hint clicks
    // away.
    if (!mHogManager->ExistsItemsToSearch()) {
        engine::Log::Info("Найдены все предметы");
        engine::Log::Info("!ExistsItemsToSearch");
        stopControllerTasks();
        HOGameSceneManager::SetCanInput(false);
        mLastItemFound = true;
        mComboScoreManager.StopGame();
    }
    vibrate(state::GlobalGameData::VibroItemFoundMS());
    // Play goes on in onItemsLanded, which the animations call with the items that have arrived.
    mFindAnimations.Play(*mHogManager, items);
}

void HOGamePlayController::onItemsLanded(const std::vector<HOGameHiddenItem*>& found,
                                         bool lastFind) {
    // The scene may have been unloaded while the items were in flight.
    if (mHogManager == nullptr) return;
    mHogManager->RemoveFindedItems(found);
    // Success is declared only from the zoom-out's callback, so the player sees the whole scene
    // before the level finishes.
    if (lastFind) mHogManager->ZoomOutCam([this] { finishGame(FinishResults::Success); });
}

// --- finishing -----------------------------------------------------------------------------

void HOGamePlayController::finishGame(FinishResults res) {
    // Play is halted first for every result, including the two that may still be rescued;
    // continueGame undoes these steps.
    stopControllerTasks();
    HOGameSceneManager::SetCanInput(false);
    state::GlobalGameData::SetCurrentGameState(state::GameStates::Other);
    // Paused and not stopped, because a rescue lets the combo go on through Continue.
    mComboScoreManager.PauseGame();
    const bool bombMode = mCurrentMode == state::ModeTypes::bomb;
    switch (res) {
        case FinishResults::FailTime:
            // Nothing is reported yet for a lost level: the offer's answers decide whether it is
            // reported or play resumes.
            RescueOffer::OfferTime(bombMode,
                                   rescueAnswers(res, [this] { mRules.RescuedFromTimeUp(); }));
            break;
        case FinishResults::FailBomb:
            RescueOffer::OfferBombDefuse(rescueAnswers(res, [this] {
                mRules.RescuedFromBomb();
                // Without this the closed items would still be in force when play resumes after
                // the bomb.
                if (mHogManager != nullptr) mHogManager->DeactivateClosedWordsMode();
            }));
            break;
        case FinishResults::RestartByPause:
            LevelFinishReport::Send(res, mRules, mHogManager, mCurrentMode);
            reportFinish(FinishResults::RestartByPause);
            break;
        case FinishResults::Success: {
            LevelFinishReport::Send(res, mRules, mHogManager, mCurrentMode);
            auto* list = ui::UIManager::ItemsPreviewContainer();
            // Without a preview list there is no closing animation to wait for, so the result goes
            // out at once; otherwise it waits until the animation calls back.
            if (list == nullptr) {
                reportFinish(FinishResults::Success);
                break;
            }
            list->ShowFinishAnim([this] {
                reportFinish(FinishResults::Success);
            });
            break;
        }
        case FinishResults::Next:
            reportFinish(FinishResults::Next);
            break;
        // These are only passed on; unlike a pause restart or a success, they send no level report
        // from here.
        case FinishResults::RestartByBomb:
        case FinishResults::RestartByTime:
            reportFinish(res);
            break;
    }
}

RescueOffer::Answers HOGamePlayController::rescueAnswers(FinishResults lost,
                                                        std::function<void()> rescued) {
    // The answers run after finishGame has returned, so they hold the lost result by value. The
    // second one reports what FinishOf gives for that loss, not the loss itself.
    return {[this, lost] { LevelFinishReport::Send(lost, mRules, mHogManager, mCurrentMode); },
            [this, lost] { reportFinish(LevelRules::FinishOf(lost).Reported); }, std::move(rescued),
            [this] { resumeAfterRescue(); }};
}

// Play resumes, and the hint runs, once the rescue screen is gone: a popup the hint opens (the
// refill screen when no hint is left) would otherwise stack on the closing screen and bring it
// back over the level when it closes.
void HOGamePlayController::resumeAfterRescue() {
    // The order matters: continueGame takes the state out of Other, in which onHintClick does
    // nothing, and it stops the hint task, which would end a hint started before it.
    continueGame();
    onHintClick();
}

void HOGamePlayController::continueGame() {
    state::GlobalGameData::SetCurrentGameState(state::GameStates::InGame);
    HOGameSceneManager::SetCanInput(true);
    if (mHogManager != nullptr) mHogManager->ContinueGame();
    // Stopped before starting, so that two clocks can never tick side by side.
    stopControllerTasks();
    startControllerTasks();
    mComboScoreManager.Continue();
}

// --- hint and pause ------------------------------------------------------------------------

void HOGamePlayController::TutorialSetTutorHintItemName(std::string itemName) {
    // Items are named by their lower-cased itemName.
    mHint.SetTutorItemName(engine::ToLowerAscii(itemName));
}

void HOGamePlayController::onHintClick() {
    // No hint once the last item is found, while the level is halted, or before a scene is there.
    if (mLastItemFound || state::GlobalGameData::CurrentGameState() == state::GameStates::Other || mHogManager == nullptr) return;
    // Started under its own name, so a pause or the level's end stops a hint still running.
    StartTask(mHint.Run(), HINT_TASK);
}

void HOGamePlayController::onPauseClick(bool clicked) {
    // The pause event is sent only for a real click; the resume event below is sent either way.
    if (clicked) Analytics::SendEvent__level_state(Analytics::LevelStates::pause);
    stopControllerTasks();
    HOGameSceneManager::SetCanInput(false);
    ui::UIManager::StartPauseScreenShow(state::StartPauseScreenType::Pause)
        .Then([this](state::StartPauseBtnTypes btn) {
            // Any answer other than Play gives the level up and ends it as a restart from pause.
            if (btn == state::StartPauseBtnTypes::Play) {
                Analytics::SendEvent__level_state(Analytics::LevelStates::resume);
                continueGame();
            } else {
                finishGame(FinishResults::RestartByPause);
            }
        });
}

// --- focus ---------------------------------------------------------------------------------

void HOGamePlayController::OnApplicationFocus(bool hasFocus) {
    Analytics::SendEvent__activity(hasFocus ? Analytics::ActivityStatus::active : Analytics::ActivityStatus::idle);
    if (hasFocus) return;
    // Done on every loss of focus; the full save below is made only while a level is being played
    // and no start or finish screen is up.
    state::GlobalGameData::SaveImportant();
    if (ui::UIManager::IsStartPauseScreenShownAs(state::StartPauseScreenType::Start) ||
        ui::UIManager::IsStartPauseScreenShownAs(state::StartPauseScreenType::Finish) ||
        ui::UIManager::IsFinishScreenActive() || state::GlobalGameData::CurrentGameState() != state::GameStates::InGame) {
        return;
    }
    // The level's state and its lists land in one commit: a kill between two commits would
    // pair the level with the lists of another. SaveData's save takes every pending write.
    if (mHogManager != nullptr && state::GlobalGameData::LevelDifficulty())
        mHogManager->WriteData();
    state::GlobalGameData::SaveData();
}

}  // namespace vellmoor::gameplay
