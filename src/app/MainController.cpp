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

// The loop's working state, shared with the callbacks it hands out.
struct MainController::LoopState final {
    bool isInstallSession = false;
    bool needRestore = false;
    bool needShowStartScreen = true;
    bool needShowBanner = false;
    bool needSendStartLevelEvent = false;
    bool inited = false;
    bool playClicked = false;
    bool finishScreenDone = false;
    bool rateGameDone = false;
    state::LifeLoseOnFailManagerResultTypes lifeLoseRes =
        state::LifeLoseOnFailManagerResultTypes::RestartLevel;
};

namespace {

// A wait on a flag of the loop's state. A callback that reported before the wait began costs
// no frame: on the way to the first level every frame counts.
struct UntilSet final : engine::WaitUntil {
    bool await_ready() const noexcept { return Predicate(); }
};

engine::DateTime utcNow() { return engine::World::Current().Clock().UtcNow(); }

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

void sendLevelCompletedMilestone(int level) {
    using M = analytics::AdsTargetingAnalyticsManager;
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
    incrementSession();
    StartTask(loop(), "loop");
}

void MainController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        incrementSession();
        return;
    }
    lastUnfocusTime = utcNow();
    if (!ads::AdsManager::NowShow()) {
        GameEventsAnalyticsManager::SendEvent__session(analytics::FPSCounterLight::SessionFPS(), mWinCntForRateGameShow);
    }
}

void MainController::incrementSession() {
    const engine::DateTime now = utcNow();
    if ((now - lastUnfocusTime).TotalMinutes() < SESSION_GAP_MINUTES) return;
    const int count = state::GlobalGameData::SessionsCount();
    state::GlobalGameData::SetSessionsCount(count + 1);
    engine::Log::Info("new Session!!! SessionCounts:{}", count);
    lastUnfocusTime = now;
    mWinCntForRateGameShow = 0;
    mCanShowRateGame = true;
}

void MainController::sendUserPropsDebug() const {
    std::string version;
    if (GetWorld().HasService<engine::IDevice>()) version = GetWorld().Service<engine::IDevice>().AppVersion();
    GameEventsAnalyticsManager::SendEvent_user_props_debug(
        state::GlobalGameData::Level(), ads::AdsManager::AdsViewsCount(),
        state::GlobalGameData::BoosterHintCount(), content::DeviceTools::GetCurRatioDouble(),
        state::GlobalGameData::MusicEnabled(), state::GlobalGameData::SoundsEnabled(),
        state::GlobalGameData::LifeCount(), version,
        state::GlobalGameData::AvailableCohortGroupString());
}

engine::Task MainController::waitAndShowFakeProgress() {
    double elapsed = 0.0;
    ui::UIManager::GamePrestartScreenSetProgress(0.5f);
    while (elapsed < FAKE_PROGRESS_SECS) {
        co_await engine::NextFrame{};
        elapsed += GetWorld().GetTime().DeltaTime();
        const double share = std::min(elapsed / FAKE_PROGRESS_SECS, 1.0);
        ui::UIManager::GamePrestartScreenSetProgress(static_cast<float>(0.5 + 0.5 * share));
    }
    ui::UIManager::GamePrestartScreenSetProgress(1.0f);
}

engine::Task MainController::loop() {
    auto s = std::make_shared<LoopState>();
    // Waits read the state through a raw pointer (the frame keeps s alive): GCC 12 destroys a
    // co_await operand's captures twice when they are not trivially copyable.
    LoopState* st = s.get();

    // Start-up.
    s->isInstallSession = state::GlobalGameData::IsInstallSession();
    ui::BackCurtainAnimation::ShowNow();
    state::GlobalGameData::Init().Then([s] { s->inited = true; });
    co_await UntilSet{{[st] { return st->inited; }}};
    analytics::ProductAnalyticsQueue::SetUserProperties();
    if (s->isInstallSession) sendUserPropsDebug();
    s->needRestore = state::GlobalGameData::CurrentGameState() == state::GameStates::InGame;
    state::GlobalGameData::SetCurrentGameState(state::GameStates::Other);
    s->needShowStartScreen = state::GlobalGameData::Level() != 1 || s->needRestore;
    co_await waitAndShowFakeProgress();
    s->needShowBanner = true;

    if (gamePlayController == nullptr) {
        engine::Log::Error("[MainController] no level play: the game cannot start a level");
        co_return;
    }

    for (;;) {
        s->playClicked = false;
        if (s->needShowStartScreen) {
            hidePreloader();
            ui::UIManager::StartPauseScreenShow(state::StartPauseScreenType::Start).Then([s](state::StartPauseBtnTypes) {
                s->playClicked = true;
            });
        } else {
            s->playClicked = true;
        }

        co_await gamePlayController->UnloadUnUsed();

        co_await ui::UIManager::HideGamePrestartScreen();

        co_await UntilSet{{[st] { return st->playClicked; }}};

        showPreloader();
        if (s->needShowBanner) {
            s->needShowBanner = false;
            engine::Log::Info("[MainController] banner requested");
            ads::AdsManager::ShowBannerAd();
        }
        s->needSendStartLevelEvent = !s->needRestore;

        const bool levelLoaded = co_await gamePlayController->Init(s->needRestore);
        s->needRestore = false;
        if (!levelLoaded) {
            engine::Log::Error("[MainController] level {} could not be set up; back to the start screen",
                               state::GlobalGameData::Level());
            s->needShowStartScreen = true;
            continue;
        }

        hidePreloader();
        co_await ui::BackCurtainAnimation::Hide();

        const auto levelFinished = gamePlayController->StartGame();

        auto& prefs = GetWorld().Service<engine::IPrefs>();
        prefs.SetInt(SAVEDATA_GAMEPLAY_SHOWED, 1);
        prefs.Save();
        state::GlobalGameData::UpdateColdStartLevelNumber();

        if (s->needSendStartLevelEvent) GameEventsAnalyticsManager::SendEvent__game_start_level();
        {
            const state::LevelDiffPtr row = state::GlobalGameData::LevelDifficulty();
            GameEventsAnalyticsManager::SendEvent__level_start(
                state::GlobalGameData::Level(), row ? row->GetSceneName() : std::string(), row ? row->GetLayout() : 0,
                state::ModeTypeName(row ? row->GetMode() : state::ModeTypes::standart), state::GlobalGameData::LevelTime());
        }

        const gameplay::FinishResults endRes = co_await levelFinished;

        switch (endRes) {
            case gameplay::FinishResults::RestartByPause:
            case gameplay::FinishResults::RestartByBomb:
            case gameplay::FinishResults::RestartByTime: {
                GameEventsAnalyticsManager::SendEvent__game_fail_level();
                s->lifeLoseRes = state::LifeLoseOnFailManagerResultTypes::RestartLevel;
                if (endRes != gameplay::FinishResults::RestartByPause) {
                    if (mLifeLoseManager != nullptr) {
                        s->lifeLoseRes = co_await mLifeLoseManager->StartLifeLose(
                            endRes == gameplay::FinishResults::RestartByBomb ? state::LifeLoseOnFailManagerRequestTypes::Bomb
                                                                    : state::LifeLoseOnFailManagerRequestTypes::AddTime);
                    } else {
                        engine::Log::Error("[MainController] no life-loss flow in this build; the level restarts");
                    }
                }
                co_await ui::BackCurtainAnimation::Show();
                showPreloader();
                s->needShowStartScreen = s->lifeLoseRes == state::LifeLoseOnFailManagerResultTypes::BackToStartScreen;
                if (s->lifeLoseRes == state::LifeLoseOnFailManagerResultTypes::RestartLevel &&
                    ads::AdsManager::AdIsReady(ads::PlacementId::game_restart)) {
                    co_await ads::AdsManager::ShowAd(ads::PlacementId::game_restart);
                }
                break;
            }
            case gameplay::FinishResults::Success: {
                const int level = state::GlobalGameData::Level();
                GameEventsAnalyticsManager::SendEvent__game_complete_level();
                ++mWinCntForRateGameShow;
                sendLevelCompletedMilestone(level);
                state::GlobalGameData::SaveDataFinishScreen();
                if (mCanShowRateGame &&
                    (level == state::GlobalGameData::RatePopupShowLevel() || mWinCntForRateGameShow >= RATE_PROMPT_WINS)) {
                    mCanShowRateGame = false;
                    mWinCntForRateGameShow = 0;
                    s->rateGameDone = false;
                    if (auto* rate = ui::UIManager::GetRateGameScreen()) {
                        engine::Log::Info("[MainController] rate prompt requested after level {}", level);
                        rate->Show().Then([s] { s->rateGameDone = true; });
                    } else {
                        engine::Log::Error("[MainController] no rate-game screen");
                    }
                    co_await UntilSet{{[st] { return st->rateGameDone; }}};
                }
                s->finishScreenDone = false;
                ui::UIManager::FinishScreenShow().Then([s](state::FinishBtnTypes) { s->finishScreenDone = true; });
                co_await UntilSet{{[st] { return st->finishScreenDone; }}};
                state::GlobalGameData::LevelIncrease();
                s->needShowStartScreen = true;
                break;
            }
            case gameplay::FinishResults::Next: {
                co_await ui::BackCurtainAnimation::Show();
                state::GlobalGameData::LevelIncrease();
                s->needShowStartScreen = false;
                break;
            }
            case gameplay::FinishResults::FailTime:
            case gameplay::FinishResults::FailBomb: break;
        }
    }
}

}  // namespace vellmoor::app
