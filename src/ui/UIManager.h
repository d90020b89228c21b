// The one door through which game code opens screens and reaches HUD elements.
//
// Each screen registers itself here when it is created (and unregisters when destroyed); an
// entry point forwards to the registered screen. With nothing registered an entry point logs
// an error and reports nothing: it never stands in for a screen, so a missing screen shows up
// as a stalled flow in tests instead of a fake success. State is class-wide (a slot of the
// current World), so every test starts with nothing registered.
#pragma once

#include "src/ui/ScreenButtons.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace vellmoor::game {
class ItemsContainer;
}

namespace vellmoor::ui {

class UIManager final {
public:
    class IStartPauseScreen {
    public:
        virtual ~IStartPauseScreen() = default;
        virtual void Show(StartPauseScreenType type, std::function<void(StartPauseBtnTypes)> onBtnClick) = 0;
        /// Whether the screen is open and was opened as type.
        virtual bool IsShownAs(StartPauseScreenType type) const = 0;
    };
    class IAddTimeScreen {
    public:
        virtual ~IAddTimeScreen() = default;
        virtual void Show(std::function<void(AddTimeBtnTypes)> onBtnClick) = 0;
        virtual void Hide() = 0;
    };
    class IBombScreen {
    public:
        virtual ~IBombScreen() = default;
        virtual void Show(std::function<void(BombBtnTypes)> onBtnClick) = 0;
        virtual void Hide() = 0;
    };
    class ILifeRefillScreen {
    public:
        virtual ~ILifeRefillScreen() = default;
        virtual void Show(LifeRefillScreenPanelTypes panelType, std::function<void(LifeRefillScreenStates)> onState,
                          std::function<void()> hideCallback, bool showByHint) = 0;
    };
    class IFinishScreen {
    public:
        virtual ~IFinishScreen() = default;
        virtual bool IsActive() const = 0;
    };

    // --- registration (screens and HUD elements) -----------------------------------------
    static void RegisterStartPauseScreen(IStartPauseScreen* screen);
    static void RegisterAddTimeScreen(IAddTimeScreen* screen);
    static void RegisterBombScreen(IBombScreen* screen);
    static void RegisterLifeRefillScreen(ILifeRefillScreen* screen);
    static void RegisterFinishScreen(IFinishScreen* screen);
    /// The object shown while the level has a countdown.
    static void RegisterTimerTextPanel(engine::GameObject* panel);
    static void RegisterItemsPreviewContainer(game::ItemsContainer* container);

    // --- entry points ----------------------------------------------------------------------
    static void StartPauseScreenShow(StartPauseScreenType type, std::function<void(StartPauseBtnTypes)> onBtnClick);
    static bool IsStartPauseScreenShownAs(StartPauseScreenType type);
    static void AddTimeScreenShow(std::function<void(AddTimeBtnTypes)> onBtnClick);
    static void AddTimeScreenHide();
    static void BombScreenShow(std::function<void(BombBtnTypes)> onBtnClick);
    static void BombScreenHide();
    static void LifeRefillScreenShow(LifeRefillScreenPanelTypes panelType,
                                     std::function<void(LifeRefillScreenStates)> onStateCallback,
                                     std::function<void()> hideCallback, bool showByHint);
    static bool IsFinishScreenActive();
    /// Shows the timer panel exactly when the current level has a countdown.
    static void CheckTimerVisibility();
    /// The search list panel, or nullptr while none is registered.
    static game::ItemsContainer* ItemsPreviewContainer();
};

}  // namespace vellmoor::ui
