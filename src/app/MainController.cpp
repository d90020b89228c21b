/*
 * Runs the game as one coroutine: each pass awaits the level play for release, set-up and result,
 * then hands a failure or a win to a helper coroutine. Two local flags carry decisions between
 * passes: whether the start screen opens and whether the level is restored from the save. Beside
 * the loop, focus changes feed a session counter, which shares the win count and the rate prompt's
 * permission with the win path. Awake has to come before Start, because it sets the time that the
 * first session check measures from.
 */
#include "src/app/MainController.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "src/ads/AdsManager.h"
#include "src/analytics/ProductAnalyticsQueue.h"
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/FPSCounterLight.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/DeviceTools.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"
#include "src/state/ModeTypes.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/PreloaderScreen.h"
#include "src/ui/RateGameScreen.h"
#include "src/ui/UIManager.h"

#include <algorithm>

namespace vellmoor::app {

using analytics::GameEventsAnalyticsManager;
using gameplay::FinishResults;

namespace {

// Session gaps are measured in UTC, so a change of time zone does not stretch or shrink them.
engine::DateTime utcNow() { return engine::World::Current().Clock().UtcNow(); }

// A missing screen is logged and returned as null; showing and hiding then do nothing and the loop
// carries on without it.
ui::PreloaderScreen* preloader() {
    ui::PreloaderScreen* screen = ui::UIManager::GetPreloaderScreen();
    if (screen == nullptr) engine::Log::Error("[MainController] no preloader screen");
    return screen;
}

void showPreloader() {
    if (auto* screen = preloader()) screen->Show(1.0f, -1.0f);
}

void hidePreloader() {
    if (auto* screen = preloader()) screen->Hide();
}

// The start screen of the level when the round opens it; otherwise the player is taken to have
// pressed Play already.
engine::Completion<state::StartPauseBtnTypes> requestPlay(bool showStartScreen) {
    // The completion is already reported here, so the loop's later await passes at once and both
    // cases share one path.
    if (!showStartScreen)
        return engine::Completion<state::StartPauseBtnTypes>::Done(state::StartPauseBtnTypes::Play);
    // A failed set-up or a lost level can leave the preloader up, and it has to go before the
    // start screen is shown.
    hidePreloader();
    return ui::UIManager::StartPauseScreenShow(state::StartPauseScreenType::Start);
}

void reportLevelStart(bool sendStartLevelEvent) {
    // A level restored from the save skips this event but still sends the level start below.
    if (sendStartLevelEvent) GameEventsAnalyticsManager::SendEvent__game_start_level();
    // The row may be null; the event then goes out with an empty scene name, layout 0 and the
    // standart mode.
    const state::LevelDiffPtr row = state::GlobalGameData::LevelDifficulty();
    GameEventsAnalyticsManager::SendEvent__level_start(
        state::GlobalGameData::Level(), row ? row->GetSceneName() : std::string(),
        row ? row->GetLayout() : 0,
        state::ModeTypeName(row ? row->GetMode() : state::ModeTypes::standart),
        state::GlobalGameData::LevelTime());
}

void sendLevelCompletedMilestone(int level) {
    using M = analytics::AdsTargetingAnalyticsManager;
    // Only exact levels report: winning level 7 sends its event, winning level 8 sends nothing.
    switch (level) {
        case 1: M::LOG_EVENT_LEVEL_COMPLETED_1(); break;
        case 3: M::LOG_EVENT_LEVEL_COMPLETED_3(); break;
        case 7: M::LOG_EVENT_LEVEL_COMPLETED_7(); break;
        case 14: M::LOG_EVENT_LEVEL_COMPLETED_14(); break;
        case 30: M::LOG_EVENT_LEVEL_COMPLETED_30(); break;
        case 60: M::LOG_EVENT_LEVEL_COMPLETED_60(); break;
        default: break;
    }
}

}  // namespace

void MainController::Awake() {
    GetWorld().GetTime().SetTargetFrameRate(TARGET_FRAME_RATE);
    GetWorld().Tweens().SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    // Puts the last unfocus 40 minutes back, past the 30-minute gap, so the first call of
    // incrementSession counts the launch as a new session.
    lastUnfocusTime = utcNow() - engine::TimeSpan::FromMinutes(START_UNFOCUS_MINUTES);
    content::LocalizationManager::Init();
    const content::BannerSize banner =
        content::DeviceTools::GetBannerSizeDependencyOnDeviceDPI(320, 50);
    engine::Log::Info("DPI:({}, {})", banner.Width, banner.Height);
}

void MainController::Start() {
    engine::DeviceLocale locale;
    if (GetWorld().HasService<engine::IDevice>()) locale = GetWorld().Service<engine::IDevice>().Locale();
    GameEventsAnalyticsManager::SendEvent__game_started(locale, content::LocalizationManager::SelectedLanguageFileName());
    // If a focus callback has already counted the launch, it moved lastUnfocusTime to that moment,
    // so the gap is now short and nothing is counted twice.
    incrementSession();
    StartTask(loop(), "loop");
}

void MainController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        incrementSession();
        return;
    }
    // The time is stored even while NowShow() holds; only the session event below is held back.
    lastUnfocusTime = utcNow();
    if (!ads::AdsManager::NowShow()) {
        GameEventsAnalyticsManager::SendEvent__session(analytics::FPSCounterLight::SessionFPS(), mWinCntForRateGameShow);
    }
}

void MainController::incrementSession() {
    const engine::DateTime now = utcNow();
    // Leaving at 12:00 and returning at 12:29 continues the session; returning at 12:30 starts a
    // new one.
    if ((now - lastUnfocusTime).TotalMinutes() < SESSION_GAP_MINUTES) return;
    const int count = state::GlobalGameData::SessionsCount();
    state::GlobalGameData::SetSessionsCount(count + 1);
    engine::Log::Info("new Session!!! SessionCounts:{}", count);
    // Moving the mark to now keeps a second call from counting the same gap again.
    lastUnfocusTime = now;
    // A new session starts the win count over and allows one more rate prompt.
    mWinCntForRateGameShow = 0;
    mCanShowRateGame = true;
}

void MainController::sendUserPropsDebug() const {
    std::string version;
    // Without a device service the version is sent as an empty string.
    if (GetWorld().HasService<engine::IDevice>()) version = GetWorld().Service<engine::IDevice>().AppVersion();
    GameEventsAnalyticsManager::SendEvent_user_props_debug(
        state::GlobalGameData::Level(), ads::AdsManager::AdsViewsCount(),
        state::GlobalGameData::BoosterHintCount(), content::DeviceTools::GetCurRatioDouble(),
        state::GlobalGameData::MusicEnabled(), state::GlobalGameData::SoundsEnabled(),
        state::GlobalGameData::LifeCount(), version,
        state::GlobalGameData::AvailableCohortGroupString());
}

// Fills the second half of the pre-start bar by frame time over FAKE_PROGRESS_SECS: after 0.25 s
// the share is 0.25 and the bar stands at 0.5 + 0.5 * 0.25 = 0.625.
engine::Task MainController::waitAndShowFakeProgress() {
    double elapsed = 0.0;
    ui::UIManager::GamePrestartScreenSetProgress(0.5f);
    while (elapsed < FAKE_PROGRESS_SECS) {
        co_await engine::NextFrame{};
        elapsed += GetWorld().GetTime().DeltaTime();
        // The last frame can overshoot: 0.9 s plus a 0.3 s frame gives 1.2, which is capped at 1.
        const double share = std::min(elapsed / FAKE_PROGRESS_SECS, 1.0);
        ui::UIManager::GamePrestartScreenSetProgress(static_cast<float>(0.5 + 0.5 * share));
    }
    ui::UIManager::GamePrestartScreenSetProgress(1.0f);
}

engine::Task MainController::loop() {
    // Start-up.
    const bool isInstallSession = state::GlobalGameData::IsInstallSession();
    ui::BackCurtainAnimation::ShowNow();
    co_await state::GlobalGameData::Init();
    analytics::ProductAnalyticsQueue::SetUserProperties();
    if (isInstallSession) sendUserPropsDebug();
    // Has to be read before the next line overwrites the state with Other; InGame makes the first
    // set-up restore the level.
    bool needRestore = state::GlobalGameData::CurrentGameState() == state::GameStates::InGame;
    state::GlobalGameData::SetCurrentGameState(state::GameStates::Other);
    // Only a fresh level 1 goes straight into play; a restored level 1 still opens the start
    // screen.
    bool needShowStartScreen = state::GlobalGameData::Level() != 1 || needRestore;
    co_await waitAndShowFakeProgress();
    bool needShowBanner = true;

    // RootDI leaves this null when it finds no level play controller; the loop then ends for good.
    if (gamePlayController == nullptr) {
        engine::Log::Error("[MainController] no level play: the game cannot start a level");
        co_return;
    }

    for (;;) {
        // Start: the start screen waits for Play while the previous level is released.
        const auto play = requestPlay(needShowStartScreen);
        // The Play completion is requested before this release and awaited after it, so an early
        // press is kept while set-up still waits for the release to end.
        co_await gamePlayController->UnloadUnUsed();
        co_await ui::UIManager::HideGamePrestartScreen();
        co_await play;

        // Level set-up.
        showPreloader();
        // The banner is requested once per run of the loop, after the first Play; a failed set-up
        // does not ask again.
        if (needShowBanner) {
            needShowBanner = false;
            engine::Log::Info("[MainController] banner requested");
            ads::AdsManager::ShowBannerAd();
        }
        // Kept apart because needRestore is cleared before the level start is reported.
        const bool sendStartLevelEvent = !needRestore;
        const bool levelLoaded = co_await gamePlayController->Init(needRestore);
        // Cleared whether or not the set-up worked, so a failed restore is followed by an ordinary
        // set-up.
        needRestore = false;
        if (!levelLoaded) {
            engine::Log::Error("[MainController] level {} could not be set up; back to the start screen",
                               state::GlobalGameData::Level());
            // Makes the next try wait for Play; without it a level that keeps failing could be set
            // up again and again with no input.
            needShowStartScreen = true;
            continue;
        }
        hidePreloader();
        co_await ui::BackCurtainAnimation::Hide();

        // Play.
        const auto levelFinished = gamePlayController->StartGame();
        auto& prefs = GetWorld().Service<engine::IPrefs>();
        prefs.SetInt(SAVEDATA_GAMEPLAY_SHOWED, 1);
        prefs.Save();
        state::GlobalGameData::UpdateColdStartLevelNumber();
        reportLevelStart(sendStartLevelEvent);

        // Result, and what follows it before the next round.
        switch (const FinishResults endRes = co_await levelFinished) {
            case FinishResults::RestartByPause:
            case FinishResults::RestartByBomb:
            case FinishResults::RestartByTime:
                // The flag goes by reference; loop stays suspended here until afterFailure ends,
                // so the local outlives its use.
                co_await afterFailure(endRes, needShowStartScreen);
                break;
            case FinishResults::Success:
                co_await afterWin();
                needShowStartScreen = true;
                break;
            // Next skips the finish screen and the win bookkeeping: the level goes up behind the
            // curtain and its set-up follows without the start screen.
            case FinishResults::Next:
                co_await ui::BackCurtainAnimation::Show();
                state::GlobalGameData::LevelIncrease();
                needShowStartScreen = false;
                break;
            case FinishResults::FailTime:
            case FinishResults::FailBomb: break;
        }
    }
}

engine::Task MainController::afterFailure(FinishResults endRes, bool& needShowStartScreen) {
    GameEventsAnalyticsManager::SendEvent__game_fail_level();
    // This default stands for a restart from pause and for a missing life-loss manager.
    auto lifeLoseRes = state::LifeLoseOnFailManagerResultTypes::RestartLevel;
    if (endRes != FinishResults::RestartByPause) {
        if (mLifeLoseManager != nullptr) {
            lifeLoseRes = co_await mLifeLoseManager->StartLifeLose(
                endRes == FinishResults::RestartByBomb
                    ? state::LifeLoseOnFailManagerRequestTypes::Bomb
                    : state::LifeLoseOnFailManagerRequestTypes::AddTime);
        } else {
            engine::Log::Error(
                "[MainController] no life-loss flow in this build; the level restarts");
        }
    }
    co_await ui::BackCurtainAnimation::Show();
    showPreloader();
    // Any result other than BackToStartScreen sends the next round straight into set-up.
    needShowStartScreen = lifeLoseRes == state::LifeLoseOnFailManagerResultTypes::BackToStartScreen;
    // A pause restart keeps the RestartLevel default, so it also shows the ad when one is ready.
    if (lifeLoseRes == state::LifeLoseOnFailManagerResultTypes::RestartLevel &&
        ads::AdsManager::AdIsReady(ads::PlacementId::game_restart)) {
        co_await ads::AdsManager::ShowAd(ads::PlacementId::game_restart);
    }
}

engine::Task MainController::afterWin() {
    const int level = state::GlobalGameData::Level();
    GameEventsAnalyticsManager::SendEvent__game_complete_level();
    ++mWinCntForRateGameShow;
    sendLevelCompletedMilestone(level);
    state::GlobalGameData::SaveDataFinishScreen();
    // The prompt is due at the configured level or at the fourth counted win, at most once a
    // session. With four wins in a row and no match on level, the fourth one asks.
    if (mCanShowRateGame && (level == state::GlobalGameData::RatePopupShowLevel() ||
                             mWinCntForRateGameShow >= RATE_PROMPT_WINS)) {
        // Both are reset before the wait and even when the screen is missing, so the prompt is not
        // tried again on the next win.
        mCanShowRateGame = false;
        mWinCntForRateGameShow = 0;
        if (auto* rate = ui::UIManager::GetRateGameScreen()) {
            engine::Log::Info("[MainController] rate prompt requested after level {}", level);
            co_await rate->Show();
        } else {
            // The prompt is optional: without its screen the win goes on to the finish screen.
            engine::Log::Error("[MainController] no rate-game screen");
        }
    }
    // Awaited from a local: GCC 12 destroys a co_await operand's std::function temporary twice.
    const auto left = ui::UIManager::FinishScreenShow();
    co_await left;
    // Raised last, so the events, the saved finish data and the finish screen all come while the
    // level just won is still current.
    state::GlobalGameData::LevelIncrease();
}

}  // namespace vellmoor::app
