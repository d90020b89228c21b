// The one door through which game code opens screens and reaches HUD elements.
//
// Screens and HUD elements register themselves here when they are created (and unregister
// when destroyed); an entry point forwards to the registered screen and, around it, shows or
// hides the lives and coins panels by reference count and enables or disables their buttons.
// With no screen registered an entry point logs an error and reports nothing: it never stands
// in for a screen, so a missing screen shows up as a stalled flow instead of a fake success, and
// an entry point that returns a completion leaves it unreported, which its fault check names.
// State is class-wide (a slot of the current World), so every test starts empty.
#pragma once

#include "engine/task/Completion.h"
#include "src/state/ScreenButtons.h"

#include <functional>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace vellmoor::gameplay {
class ItemsContainer;
}  // namespace vellmoor::gameplay

namespace vellmoor::ui {

class CoinsPanel;
class GamePrestartScreen;
class HelpScreen;
class OptionsScreen;
class LifePanel;
class PreloaderScreen;
class RateGameScreen;

class UIManager final {
public:
    class IStartPauseScreen {
    public:
        virtual ~IStartPauseScreen() = default;
        /// Opens the screen; reports the button the player left it with.
        virtual engine::Completion<state::StartPauseBtnTypes> Show(
            state::StartPauseScreenType type) = 0;
        /// As Show, with onShowDone run once the screen is fully shown and onHideStart when it
        /// starts to close; a screen without those moments (a test's) runs neither.
        virtual engine::Completion<state::StartPauseBtnTypes> ShowWithHooks(
            state::StartPauseScreenType type, std::function<void()> /*onShowDone*/,
            std::function<void()> /*onHideStart*/) {
            return Show(type);
        }
        /// Whether the screen is open and was opened as type.
        virtual bool IsShownAs(state::StartPauseScreenType type) const = 0;
        /// Closes the screen as its restart button would.
        virtual void HideWithRestartBtn() {}
    };
    class IAddTimeScreen {
    public:
        virtual ~IAddTimeScreen() = default;
        virtual void Show(std::function<void(state::AddTimeBtnTypes)> onBtnClick) = 0;
        /// Closes the screen; reports once it is gone.
        virtual engine::Completion<> Hide() = 0;
    };
    class IBombScreen {
    public:
        virtual ~IBombScreen() = default;
        virtual void Show(std::function<void(state::BombBtnTypes)> onBtnClick) = 0;
        /// Closes the screen; reports once it is gone.
        virtual engine::Completion<> Hide() = 0;
    };
    class ILifeRefillScreen {
    public:
        virtual ~ILifeRefillScreen() = default;
        /// Opens the screen on a panel; onState (may be empty) with every state it reports.
        /// Reports once the screen has closed.
        virtual engine::Completion<> Show(
            state::LifeRefillScreenPanelTypes panelType,
            std::function<void(state::LifeRefillScreenStates)> onState, bool showByHint) = 0;
        /// As Show, with startHide run when the screen starts to close. A screen that cannot
        /// tell runs it once it has closed, just before it reports.
        virtual engine::Completion<> ShowWithStartHide(
            state::LifeRefillScreenPanelTypes panelType,
            std::function<void(state::LifeRefillScreenStates)> onState,
            std::function<void()> startHide, bool showByHint) {
            engine::Completer<> done;
            engine::Completion<> closed = done.GetCompletion();
            Show(panelType, std::move(onState), showByHint)
                .Then([startHide = std::move(startHide), done] {
                    if (startHide) startHide();
                    done.Report();
                });
            return closed;
        }
    };
    class IFinishScreen {
    public:
        virtual ~IFinishScreen() = default;
        virtual bool IsActive() const = 0;
        /// Opens the screen; onShow once shown, onStartHide when it starts to close. Reports the
        /// way the player took, with the reward credited, after it has closed.
        virtual engine::Completion<state::FinishBtnTypes> Show(
            std::function<void()> onShow, std::function<void()> onStartHide) = 0;
    };

    // --- registration (screens and HUD elements; nullptr unregisters) -----------------------
    static void RegisterStartPauseScreen(IStartPauseScreen* screen);
    static void RegisterAddTimeScreen(IAddTimeScreen* screen);
    static void RegisterBombScreen(IBombScreen* screen);
    static void RegisterLifeRefillScreen(ILifeRefillScreen* screen);
    static void RegisterFinishScreen(IFinishScreen* screen);
    static void RegisterRateGameScreen(RateGameScreen* screen);
    static void RegisterPreloaderScreen(PreloaderScreen* screen);
    /// The object shown while the level has a countdown.
    static void RegisterTimerTextPanel(engine::GameObject* panel);
    static void RegisterItemsPreviewContainer(gameplay::ItemsContainer* container);
    static void RegisterLifePanel(LifePanel* panel);
    static void RegisterCoinsPanel(CoinsPanel* panel);
    /// The camera of the hidden-object scene and the in-game HUD canvas, switched off while the
    /// start/pause screen is fully shown; the HUD is also switched off when the finish screen opens.
    static void RegisterGameCamera(engine::Component* camera);
    static void RegisterGameUICanvas(engine::Component* canvas);

    // --- entry points ----------------------------------------------------------------------
    /// Opens the start or pause screen; reports the button that closed it.
    static engine::Completion<state::StartPauseBtnTypes> StartPauseScreenShow(
        state::StartPauseScreenType type);
    static bool IsStartPauseScreenShownAs(state::StartPauseScreenType type);
    static void HideStartPauseScreenWithRestartBtn();
    /// Opens the finish screen over the closing curtain; reports the way the player left it.
    static engine::Completion<state::FinishBtnTypes> FinishScreenShow(
        std::function<void()> onStartHideCallback = nullptr);
    static void AddTimeScreenShow(std::function<void(state::AddTimeBtnTypes)> onBtnClick);
    /// Closes the time-out screen; reports once it is gone, so that a screen opened next does
    /// not stack over it while it closes.
    static engine::Completion<> AddTimeScreenHide();
    static void BombScreenShow(std::function<void(state::BombBtnTypes)> onBtnClick);
    /// Closes the bomb screen; reports once it is gone.
    static engine::Completion<> BombScreenHide();
    /// Opens the lives and hints refill screen; reports once it has closed.
    static engine::Completion<> LifeRefillScreenShow(
        state::LifeRefillScreenPanelTypes panelType,
        std::function<void(state::LifeRefillScreenStates)> onStateCallback, bool showByHint);
    static bool IsFinishScreenActive();
    /// Opens the free-coins screen with the coins panel shown over it.
    static void FreeCoinsScreenShow();
    /// The options and help screens, or nullptr while none is registered.
    static OptionsScreen* GetOptionsScreen();
    static HelpScreen* GetHelpScreen();
    /// Shows the timer panel exactly when the current level has a countdown.
    static void CheckTimerVisibility();
    /// The search list panel, or nullptr while none is registered.
    static gameplay::ItemsContainer* ItemsPreviewContainer();
    static RateGameScreen* GetRateGameScreen();
    static PreloaderScreen* GetPreloaderScreen();
    static LifePanel* GetLifePanel();
    static CoinsPanel* GetCoinsPanel();
    /// Hides the pre-start screen; reports once it is gone (at once when it is already).
    static engine::Completion<> HideGamePrestartScreen();
    /// Sets the pre-start progress bar (0..1); nothing once the screen is gone.
    static void GamePrestartScreenSetProgress(float val);
};

}  // namespace vellmoor::ui
