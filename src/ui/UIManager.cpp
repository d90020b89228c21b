/*
 * Gives the game one place to open and close screens, and keeps the shared lives and coins panels
 * and the game view in step with them. Screens, panels and the game's camera and canvas register
 * pointers in a per-world state; an entry point looks up its screen, adjusts the panels and passes
 * the call on. A missing screen is logged where one is to be opened or closed, whereas plain
 * queries and getters answer false or null. Later panel changes happen in callbacks, which look
 * the state up again when they run.
 */
#include "src/ui/UIManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/FreeCoinsScreen.h"
#include "src/ui/HelpScreen.h"
#include "src/ui/InstanceSlot.h"
#include "src/ui/OptionsScreen.h"
#include "src/ui/GamePrestartScreen.h"
#include "src/ui/LifePanel.h"

namespace vellmoor::ui {

namespace {

// The pointers are borrowed, not owned: whatever registers an object must register nullptr before
// it goes, as StartPauseScreen does in OnDestroy().
struct UIManagerState final {
    UIManager::IStartPauseScreen* StartPause = nullptr;
    UIManager::IAddTimeScreen* AddTime = nullptr;
    UIManager::IBombScreen* Bomb = nullptr;
    UIManager::ILifeRefillScreen* LifeRefill = nullptr;
    UIManager::IFinishScreen* Finish = nullptr;
    RateGameScreen* RateGame = nullptr;
    PreloaderScreen* Preloader = nullptr;
    engine::GameObject* TimerTextPanel = nullptr;
    gameplay::ItemsContainer* ItemsPreview = nullptr;
    LifePanel* Lives = nullptr;
    CoinsPanel* Coins = nullptr;
    engine::Component* GameCamera = nullptr;
    engine::Component* GameUICanvas = nullptr;
};

// Kept with the current world rather than in a global, so these calls need a current world.
UIManagerState& state() { return engine::World::Current().Static<UIManagerState>(); }

template <class T>
T* screenOrLog(T* screen, const char* entryPoint) {
    // Only logs; the caller must still test the result. entryPoint names the call in the message,
    // for example "BombScreenShow".
    if (screen == nullptr) engine::Log::Error("[UIManager] {}: no screen registered", entryPoint);
    return screen;
}

// What an entry point without its screen hands back: a completion whose work is gone, which the
// completions' fault check names at once.
template <class T>
engine::Completion<T> unreported() {
    return engine::Completer<T>().GetCompletion();
}

// The panel calls of the entry points; a panel not (yet) in the layout is skipped.
void showPanel(ResourcePanel* panel, bool enableBtns) {
    if (panel == nullptr) return;
    panel->Show();
    panel->EnableBtns(enableBtns);
}

void hidePanel(ResourcePanel* panel, bool forceHide, bool enableBtns) {
    if (panel == nullptr) return;
    panel->Hide(forceHide);
    panel->EnableBtns(enableBtns);
}

// Switches the components, not their objects, so the objects stay active. Either one may be
// unregistered.
void setGameViewEnabled(bool enabled) {
    if (auto* camera = state().GameCamera) camera->SetEnabled(enabled);
    if (auto* canvas = state().GameUICanvas) canvas->SetEnabled(enabled);
}

}  // namespace

// The Register calls simply overwrite: the last registration wins, and nullptr clears the entry.
void UIManager::RegisterStartPauseScreen(IStartPauseScreen* screen) { state().StartPause = screen; }
void UIManager::RegisterAddTimeScreen(IAddTimeScreen* screen) { state().AddTime = screen; }
void UIManager::RegisterBombScreen(IBombScreen* screen) { state().Bomb = screen; }
void UIManager::RegisterLifeRefillScreen(ILifeRefillScreen* screen) { state().LifeRefill = screen; }
void UIManager::RegisterFinishScreen(IFinishScreen* screen) { state().Finish = screen; }
void UIManager::RegisterRateGameScreen(RateGameScreen* screen) { state().RateGame = screen; }
void UIManager::RegisterPreloaderScreen(PreloaderScreen* screen) { state().Preloader = screen; }
void UIManager::RegisterTimerTextPanel(engine::GameObject* panel) { state().TimerTextPanel = panel; }
void UIManager::RegisterItemsPreviewContainer(gameplay::ItemsContainer* container) { state().ItemsPreview = container; }
void UIManager::RegisterLifePanel(LifePanel* panel) { state().Lives = panel; }
void UIManager::RegisterCoinsPanel(CoinsPanel* panel) { state().Coins = panel; }
void UIManager::RegisterGameCamera(engine::Component* camera) { state().GameCamera = camera; }
void UIManager::RegisterGameUICanvas(engine::Component* canvas) { state().GameUICanvas = canvas; }

engine::Completion<state::StartPauseBtnTypes> UIManager::StartPauseScreenShow(
    state::StartPauseScreenType type) {
    auto* screen = screenOrLog(state().StartPause, "StartPauseScreenShow");
    if (screen == nullptr) return unreported<state::StartPauseBtnTypes>();
    showPanel(state().Lives, true);
    showPanel(state().Coins, true);
    // The game view goes off only after the panel has faded in, and returns, with both panels
    // force-hidden, as the panel starts to close. Swapping the hooks would expose the missing
    // view.
    return screen->ShowWithHooks(
        type, [] { setGameViewEnabled(false); },
        [] {
            setGameViewEnabled(true);
            hidePanel(state().Lives, true, true);
            hidePanel(state().Coins, true, true);
        });
}

bool UIManager::IsStartPauseScreenShownAs(state::StartPauseScreenType type) {
    const auto* s = state().StartPause;
    // No log for a missing screen: this is a question, and "not shown" is a valid answer.
    return s != nullptr && s->IsShownAs(type);
}

void UIManager::HideStartPauseScreenWithRestartBtn() {
    if (auto* s = screenOrLog(state().StartPause, "HideStartPauseScreenWithRestartBtn")) s->HideWithRestartBtn();
}

engine::Completion<state::FinishBtnTypes> UIManager::FinishScreenShow(
    std::function<void()> onStartHideCallback) {
    // The completion is not awaited, so the curtain closes while the finish screen opens.
    BackCurtainAnimation::Show();
    // The level's HUD goes with the level: the finish screen opens while the curtain still
    // closes, and nothing of the HUD may show in its gap. The start screen that follows a win
    // switches it back on as it closes.
    if (auto* canvas = state().GameUICanvas) canvas->SetEnabled(false);
    auto* screen = screenOrLog(state().Finish, "FinishScreenShow");
    if (screen == nullptr) return unreported<state::FinishBtnTypes>();
    return screen->Show(
        [] {
            // The panels are shown from the screen's callback rather than here, so the screen
            // decides when they appear.
            showPanel(state().Lives, true);
            showPanel(state().Coins, true);
        },
        [onStartHideCallback = std::move(onStartHideCallback)] {
            // The callback is optional; testing it here lets callers pass nullptr.
            if (onStartHideCallback) onStartHideCallback();
        });
}

void UIManager::AddTimeScreenShow(std::function<void(state::AddTimeBtnTypes)> onBtnClick) {
    auto* screen = screenOrLog(state().AddTime, "AddTimeScreenShow");
    if (screen == nullptr) return;
    // The lives are shown for information only while this screen is up: the panel's buttons are
    // off. A missing screen returns earlier and leaves the panel untouched.
    showPanel(state().Lives, false);
    screen->Show(std::move(onBtnClick));
}

engine::Completion<> UIManager::AddTimeScreenHide() {
    auto* screen = screenOrLog(state().AddTime, "AddTimeScreenHide");
    if (screen == nullptr) return unreported<void>();
    // The screen's hiding starts first and the panel follows at once; the caller receives the
    // completion of the screen alone.
    engine::Completion<> hidden = screen->Hide();
    if (auto* lives = state().Lives) lives->Hide(false);
    return hidden;
}

void UIManager::BombScreenShow(std::function<void(state::BombBtnTypes)> onBtnClick) {
    auto* screen = screenOrLog(state().Bomb, "BombScreenShow");
    if (screen == nullptr) return;
    showPanel(state().Lives, false);
    screen->Show(std::move(onBtnClick));
}

engine::Completion<> UIManager::BombScreenHide() {
    auto* screen = screenOrLog(state().Bomb, "BombScreenHide");
    if (screen == nullptr) return unreported<void>();
    // Also turns the panel's buttons back on, which BombScreenShow() had switched off.
    hidePanel(state().Lives, false, true);
    return screen->Hide();
}

engine::Completion<> UIManager::LifeRefillScreenShow(
    state::LifeRefillScreenPanelTypes panelType,
    std::function<void(state::LifeRefillScreenStates)> onStateCallback, bool showByHint) {
    auto* screen = screenOrLog(state().LifeRefill, "LifeRefillScreenShow");
    if (screen == nullptr) return unreported<void>();
    // The lives panel's buttons are off while the refill screen is up, but the coins panel's stay
    // usable. The callback below enables the lives buttons again.
    showPanel(state().Lives, false);
    showPanel(state().Coins, true);
    // The panels slide out while the screen closes.
    return screen->ShowWithStartHide(
        panelType, std::move(onStateCallback),
        [] {
            hidePanel(state().Coins, false, true);
            if (auto* lives = state().Lives) {
                lives->EnableBtns(true);
                lives->Hide(false);
            }
        },
        showByHint);
}

bool UIManager::IsFinishScreenActive() {
    const auto* s = state().Finish;
    return s != nullptr && s->IsActive();
}

void UIManager::FreeCoinsScreenShow() {
    // This screen is found through its own Instance() and not through the registered state, but a
    // missing one is logged in the same way.
    auto* screen = screenOrLog(FreeCoinsScreen::Instance(), "FreeCoinsScreenShow");
    if (screen == nullptr) return;
    // The lives panel's buttons get back the state they had: the screen can open over one
    // that keeps them off (the refill screen).
    const bool livesInteractable = state().Lives != nullptr && state().Lives->InteractionEnabled();
    showPanel(state().Lives, false);
    showPanel(state().Coins, false);
    // Opened over the refill screen, livesInteractable is false, so the lives buttons stay off
    // after closing. The coins buttons are enabled regardless of their earlier state.
    screen->Show().Then([livesInteractable] {
        hidePanel(state().Lives, false, livesInteractable);
        hidePanel(state().Coins, false, true);
    });
}

// These two return nullptr without a log; StartPauseScreen tests the result and logs by itself.
OptionsScreen* UIManager::GetOptionsScreen() { return InstanceSlot<OptionsScreen>::Get(); }
HelpScreen* UIManager::GetHelpScreen() { return InstanceSlot<HelpScreen>::Get(); }

void UIManager::CheckTimerVisibility() {
    // The timer panel is hidden in infinite time mode and shown otherwise. The mode is read only
    // at this call, so a change of mode needs another one.
    if (auto* panel = state().TimerTextPanel) panel->SetActive(!state::GlobalGameData::IsInfiniteTimeMode());
}

gameplay::ItemsContainer* UIManager::ItemsPreviewContainer() { return state().ItemsPreview; }
RateGameScreen* UIManager::GetRateGameScreen() { return state().RateGame; }
PreloaderScreen* UIManager::GetPreloaderScreen() { return state().Preloader; }
LifePanel* UIManager::GetLifePanel() { return state().Lives; }
CoinsPanel* UIManager::GetCoinsPanel() { return state().Coins; }

engine::Completion<> UIManager::HideGamePrestartScreen() {
    auto* prestart = GamePrestartScreen::Instance();
    // Having no pre-start screen counts as already hidden: the caller gets a finished completion
    // and goes on, unlike the faulted one from unreported().
    return prestart != nullptr ? prestart->Hide() : engine::Completion<>::Done();
}

void UIManager::GamePrestartScreenSetProgress(float val) {
    // Progress sent when there is no pre-start screen is dropped.
    if (auto* prestart = GamePrestartScreen::Instance()) prestart->SetProgressValue(val);
}

}  // namespace vellmoor::ui
