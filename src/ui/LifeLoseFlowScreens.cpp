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

void LifeLoseFlowScreens::LifeLoseScreenShow(
    std::function<void()> onShowDone,
    std::function<void(state::LifeLoseScreenBtnTypes)> onBtnClick) {
    LifeLoseScreen* screen = screenOrLog("LifeLoseScreenShow");
    if (screen == nullptr) return;
    if (LifePanel* panel = UIManager::GetLifePanel()) {
        panel->Show();
        panel->EnableBtns(false);
    }
    screen->Show(std::move(onShowDone), std::move(onBtnClick));
}

void LifeLoseFlowScreens::LifeLoseScreenHide(std::function<void()> complete) {
    LifeLoseScreen* screen = screenOrLog("LifeLoseScreenHide");
    if (screen == nullptr) return;
    if (LifePanel* panel = UIManager::GetLifePanel()) {
        panel->Hide(false);
        panel->EnableBtns(true);
    }
    screen->Hide(std::move(complete));
}

void LifeLoseFlowScreens::LifeRefillScreenShow(state::LifeRefillScreenPanelTypes panelType,
                                               std::function<void(state::LifeRefillScreenStates)> onState,
                                               std::function<void()> hideCallback,
                                               bool showByHint) {
    UIManager::LifeRefillScreenShow(panelType, std::move(onState), showByHint).Then(std::move(hideCallback));
}

}  // namespace vellmoor::ui
