/*
 * Forwards the life-loss flow's requests to the live life-lose screen and keeps the lives panel in
 * step with it. The screen is looked up before the panel is touched, so a call that finds none
 * changes nothing. Refill requests go straight to the UI manager.
 */
#include "src/ui/LifeLoseFlowScreens.h"

#include "engine/log/Log.h"
#include "src/ui/LifeLoseScreen.h"
#include "src/ui/LifePanel.h"
#include "src/ui/UIManager.h"

namespace vellmoor::ui {

namespace {

LifeLoseScreen* screenOrLog(const char* what) {
    LifeLoseScreen* screen = LifeLoseScreen::Instance();
    if (screen == nullptr) engine::Log::Error("[UIManager] {}: no screen registered", what);
    return screen;
}

}  // namespace

engine::Completion<> LifeLoseFlowScreens::LifeLoseScreenShow(
    std::function<void(state::LifeLoseScreenBtnTypes)> onBtnClick) {
    LifeLoseScreen* screen = screenOrLog("LifeLoseScreenShow");
    if (screen == nullptr) return engine::Completer<>().GetCompletion();
    // The panel counts its shows, so this one is matched by the Hide in LifeLoseScreenHide. Its
    // buttons go off because a press would open the refill screen over this popup.
    if (LifePanel* panel = UIManager::GetLifePanel()) {
        panel->Show();
        panel->EnableBtns(false);
    }
    return screen->Show(std::move(onBtnClick));
}

engine::Completion<> LifeLoseFlowScreens::LifeLoseScreenHide() {
    LifeLoseScreen* screen = screenOrLog("LifeLoseScreenHide");
    if (screen == nullptr) return engine::Completer<>().GetCompletion();
    if (LifePanel* panel = UIManager::GetLifePanel()) {
        panel->Hide(false);
        panel->EnableBtns(true);
    }
    return screen->Hide();
}

engine::Completion<> LifeLoseFlowScreens::LifeRefillScreenShow(
    state::LifeRefillScreenPanelTypes panelType,
    std::function<void(state::LifeRefillScreenStates)> onState, bool showByHint) {
    return UIManager::LifeRefillScreenShow(panelType, std::move(onState), showByHint);
}

}  // namespace vellmoor::ui
