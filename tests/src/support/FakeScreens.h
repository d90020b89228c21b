// Screens that record what the level asked of them and let a test press their buttons.
#pragma once

#include "src/ui/UIManager.h"

#include <functional>

namespace vellmoor::test {

class FakeScreens final : public ui::UIManager::IStartPauseScreen,
                          public ui::UIManager::IAddTimeScreen,
                          public ui::UIManager::IBombScreen,
                          public ui::UIManager::ILifeRefillScreen {
public:
    FakeScreens() {
        ui::UIManager::RegisterStartPauseScreen(this);
        ui::UIManager::RegisterAddTimeScreen(this);
        ui::UIManager::RegisterBombScreen(this);
        ui::UIManager::RegisterLifeRefillScreen(this);
    }
    ~FakeScreens() override {
        ui::UIManager::RegisterStartPauseScreen(nullptr);
        ui::UIManager::RegisterAddTimeScreen(nullptr);
        ui::UIManager::RegisterBombScreen(nullptr);
        ui::UIManager::RegisterLifeRefillScreen(nullptr);
    }
    FakeScreens(const FakeScreens&) = delete;
    FakeScreens& operator=(const FakeScreens&) = delete;

    void Show(ui::StartPauseScreenType type, std::function<void(ui::StartPauseBtnTypes)> onBtnClick) override {
        ++PauseShows;
        PauseOpen = true;
        PauseType = type;
        mPause = std::move(onBtnClick);
    }
    bool IsShownAs(ui::StartPauseScreenType type) const override { return PauseOpen && PauseType == type; }
    void PressPause(ui::StartPauseBtnTypes btn) {
        PauseOpen = false;
        if (mPause) mPause(btn);
    }

    void Show(std::function<void(ui::AddTimeBtnTypes)> onBtnClick) override {
        ++AddTimeShows;
        mAddTime = std::move(onBtnClick);
    }
    void PressAddTime(ui::AddTimeBtnTypes btn) {
        if (mAddTime) mAddTime(btn);
    }

    void Show(std::function<void(ui::BombBtnTypes)> onBtnClick) override {
        ++BombShows;
        mBomb = std::move(onBtnClick);
    }
    void PressBomb(ui::BombBtnTypes btn) {
        if (mBomb) mBomb(btn);
    }

    // Both rescue screens hide through here.
    void Hide(std::function<void()> complete) override {
        ++Hides;
        if (complete) complete();
    }

    void Show(ui::LifeRefillScreenPanelTypes panelType, std::function<void(ui::LifeRefillScreenStates)>,
              std::function<void()> hideCallback, bool showByHint) override {
        ++RefillShows;
        RefillPanel = panelType;
        RefillByHint = showByHint;
        mRefillHidden = std::move(hideCallback);
    }
    void CloseRefill() {
        if (auto hidden = std::move(mRefillHidden)) hidden();
    }

    int PauseShows = 0;
    bool PauseOpen = false;
    ui::StartPauseScreenType PauseType = ui::StartPauseScreenType::Start;
    int AddTimeShows = 0;
    int BombShows = 0;
    int Hides = 0;
    int RefillShows = 0;
    ui::LifeRefillScreenPanelTypes RefillPanel = ui::LifeRefillScreenPanelTypes::None;
    bool RefillByHint = false;

private:
    std::function<void(ui::StartPauseBtnTypes)> mPause;
    std::function<void(ui::AddTimeBtnTypes)> mAddTime;
    std::function<void(ui::BombBtnTypes)> mBomb;
    std::function<void()> mRefillHidden;
};

}  // namespace vellmoor::test
