#include "src/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::ui {

namespace {

struct UIManagerState final {
    UIManager::IStartPauseScreen* StartPause = nullptr;
    UIManager::IAddTimeScreen* AddTime = nullptr;
    UIManager::IBombScreen* Bomb = nullptr;
    UIManager::ILifeRefillScreen* LifeRefill = nullptr;
    UIManager::IFinishScreen* Finish = nullptr;
    engine::GameObject* TimerTextPanel = nullptr;
    game::ItemsContainer* ItemsPreview = nullptr;
};

UIManagerState& state() { return engine::World::Current().Static<UIManagerState>(); }

template <class T>
T* screenOrLog(T* screen, const char* entryPoint) {
    if (screen == nullptr) engine::Log::Error("[UIManager] {}: no screen registered", entryPoint);
    return screen;
}

}  // namespace

void UIManager::RegisterStartPauseScreen(IStartPauseScreen* screen) { state().StartPause = screen; }
void UIManager::RegisterAddTimeScreen(IAddTimeScreen* screen) { state().AddTime = screen; }
void UIManager::RegisterBombScreen(IBombScreen* screen) { state().Bomb = screen; }
void UIManager::RegisterLifeRefillScreen(ILifeRefillScreen* screen) { state().LifeRefill = screen; }
void UIManager::RegisterFinishScreen(IFinishScreen* screen) { state().Finish = screen; }
void UIManager::RegisterTimerTextPanel(engine::GameObject* panel) { state().TimerTextPanel = panel; }
void UIManager::RegisterItemsPreviewContainer(game::ItemsContainer* container) { state().ItemsPreview = container; }

void UIManager::StartPauseScreenShow(StartPauseScreenType type, std::function<void(StartPauseBtnTypes)> onBtnClick) {
    if (auto* s = screenOrLog(state().StartPause, "StartPauseScreenShow")) s->Show(type, std::move(onBtnClick));
}

bool UIManager::IsStartPauseScreenShownAs(StartPauseScreenType type) {
    const auto* s = state().StartPause;
    return s != nullptr && s->IsShownAs(type);
}

void UIManager::AddTimeScreenShow(std::function<void(AddTimeBtnTypes)> onBtnClick) {
    if (auto* s = screenOrLog(state().AddTime, "AddTimeScreenShow")) s->Show(std::move(onBtnClick));
}

void UIManager::AddTimeScreenHide() {
    if (auto* s = screenOrLog(state().AddTime, "AddTimeScreenHide")) s->Hide();
}

void UIManager::BombScreenShow(std::function<void(BombBtnTypes)> onBtnClick) {
    if (auto* s = screenOrLog(state().Bomb, "BombScreenShow")) s->Show(std::move(onBtnClick));
}

void UIManager::BombScreenHide() {
    if (auto* s = screenOrLog(state().Bomb, "BombScreenHide")) s->Hide();
}

void UIManager::LifeRefillScreenShow(LifeRefillScreenPanelTypes panelType,
                                     std::function<void(LifeRefillScreenStates)> onStateCallback,
                                     std::function<void()> hideCallback, bool showByHint) {
    if (auto* s = screenOrLog(state().LifeRefill, "LifeRefillScreenShow")) {
        s->Show(panelType, std::move(onStateCallback), std::move(hideCallback), showByHint);
    }
}

bool UIManager::IsFinishScreenActive() {
    const auto* s = state().Finish;
    return s != nullptr && s->IsActive();
}

void UIManager::CheckTimerVisibility() {
    if (auto* panel = state().TimerTextPanel) panel->SetActive(!GlobalGameData::IsInfiniteTimeMode());
}

game::ItemsContainer* UIManager::ItemsPreviewContainer() { return state().ItemsPreview; }

}  // namespace vellmoor::ui
