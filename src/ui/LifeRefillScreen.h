// The refill popup with two offer panels, lives and hints: buying with coins (through the shop
// manager, which opens the free-coins screen when the balance is short) or with a rewarded video
// (placement add_life or hint). The timer shows the time to the next life below the cap. Every
// opening reports the offer shown; the toggles switch panels and report it. A bought or
// rewarded life reports AddLifesSuccess; a failed purchase or video grants and reports nothing.
// Closing reports Close, calls the start-hide callback, and reports the opening's completion once
// it is gone; an opening while one is open is told at that close as well.
// While open, the video buttons are registered with the connectivity check: offline they cannot
// be pressed.
// The layout registers the screen with the UI manager; a destroyed screen unregisters itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/task/Task.h"
#include "src/shop/IPurchaseItemLocal.h"
#include "src/state/ScreenButtons.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/PendingReports.h"
#include "src/ui/UIManager.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class LifeHintsShopElement;

class LifeRefillScreen final : public BaseScreen, public UIManager::ILifeRefillScreen {
public:
    static constexpr float BACK_FADE_BY_HINT = 0.87f;
    static constexpr const char* HINT_COUNT_KEY = "key_liferefillscreen_hintcount";
    static constexpr const char* TIMER_KEY = "key_liferefilltimer_title";

    engine::Text* timerText = nullptr;
    engine::Text* hintCountText = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* lifesPanelToggleBtn = nullptr;
    engine::Button* hintsPanelToggleBtn = nullptr;
    engine::GameObject* lifesPanel = nullptr;
    engine::GameObject* hintsPanel = nullptr;
    std::vector<LifeHintsShopElement*> elements;

    engine::Completion<> Show(state::LifeRefillScreenPanelTypes panelType,
                              std::function<void(state::LifeRefillScreenStates)> onState,
                              bool showByHint) override {
        return ShowWithStartHide(panelType, std::move(onState), nullptr, showByHint);
    }
    engine::Completion<> ShowWithStartHide(
        state::LifeRefillScreenPanelTypes showType,
        std::function<void(state::LifeRefillScreenStates)> onStateCallback,
        std::function<void()> startHideCallback, bool showByHint) override;
    void Hide();
    void EnableBtns(bool enable);
    void Reinit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onCloseClick();
    void onLifesToggle();
    void onHintsToggle();
    void onBuy(const shop::IPurchaseItemLocal& item);
    void onAd(const shop::IPurchaseItemLocal& item);
    engine::Task watchVideo(shop::PurchaseLocalProductTypes type, int amount);
    void onNextLifeSecs(double secs);
    void onLifeCount(int count);
    void onHintCount(int count);
    void unsubscribe();
    void registerVideoButtons(bool registered);
    void reportState(state::LifeRefillScreenStates state);

    PendingReports mClosed;
    std::function<void()> mStartHideCallback;
    std::function<void(state::LifeRefillScreenStates)> mBtnClickCallback;
    state::LifeRefillScreenPanelTypes mCurPanelType = state::LifeRefillScreenPanelTypes::Lifes;
    state::LifeRefillScreenPanelTypes mLastPanelType = state::LifeRefillScreenPanelTypes::None;
};

}  // namespace vellmoor::ui
