// Screens that record what the level asked of them and let a test press their buttons.
#pragma once

#include "src/ui/UIManager.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vellmoor::test {

// Stands in for four screens of UIManager at once, counting the calls and keeping the answers open
// until a test gives them. Creating it registers it for all four roles and destroying it clears
// them, so it has to outlive the code that uses the screens. The pause and refill screens answer
// through a completer that is used once, whereas the add-time and bomb screens keep a click
// handler that can be pressed repeatedly. Hides end at once unless DeferHides is set, in which
// case EndHides finishes them.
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
        callOff(mPause);
        callOff(mRefillHidden);
        {
            // The inner block limits the guard to this clear. The vector needs its own guard
            // because callOff takes only a single optional.
            const engine::CompletionFaults::Teardown calledOff;
            mPendingHides.clear();
        }
        // UIManager holds plain pointers to this object, so they are cleared before it goes away.
        ui::UIManager::RegisterStartPauseScreen(nullptr);
        ui::UIManager::RegisterAddTimeScreen(nullptr);
        ui::UIManager::RegisterBombScreen(nullptr);
        ui::UIManager::RegisterLifeRefillScreen(nullptr);
    }
    FakeScreens(const FakeScreens&) = delete;
    FakeScreens& operator=(const FakeScreens&) = delete;

    engine::Completion<state::StartPauseBtnTypes> Show(state::StartPauseScreenType type) override {
        ++PauseShows;
        PauseOpen = true;
        PauseType = type;
        // Drops an unanswered earlier choice under the guard; left to emplace, the old completer
        // would be destroyed without it and count as never reported.
        callOff(mPause);
        return mPause.emplace().GetCompletion();
    }
    bool IsShownAs(state::StartPauseScreenType type) const override { return PauseOpen && PauseType == type; }
    void PressPause(state::StartPauseBtnTypes btn) {
        // The state is closed and the slot emptied before the report, so a Show made in response
        // is not overwritten. With no choice pending, nothing is reported.
        PauseOpen = false;
        if (auto pause = std::exchange(mPause, std::nullopt)) pause->Report(btn);
    }

    void Show(std::function<void(state::AddTimeBtnTypes)> onBtnClick) override {
        ++AddTimeShows;
        mAddTime = std::move(onBtnClick);
    }
    void PressAddTime(state::AddTimeBtnTypes btn) {
        if (mAddTime) mAddTime(btn);
    }

    void Show(std::function<void(state::BombBtnTypes)> onBtnClick) override {
        ++BombShows;
        mBomb = std::move(onBtnClick);
    }
    void PressBomb(state::BombBtnTypes btn) {
        if (mBomb) mBomb(btn);
    }

    // Both rescue screens hide through here; with DeferHides a hide ends when the test says.
    engine::Completion<> Hide() override {
        ++Hides;
        if (!DeferHides) return engine::Completion<>::Done();
        return mPendingHides.emplace_back().GetCompletion();
    }
    // Takes the whole list first, so a hide begun in response to a report joins a new list, waits
    // for the next EndHides and cannot disturb this loop.
    void EndHides() {
        for (const auto& hidden : std::exchange(mPendingHides, {})) hidden.Report();
    }

    // The state callback is dropped, so a test can only close this screen through CloseRefill;
    // lives bought there must be added by the test itself.
    engine::Completion<> Show(state::LifeRefillScreenPanelTypes panelType,
                              std::function<void(state::LifeRefillScreenStates)>,
                              bool showByHint) override {
        ++RefillShows;
        RefillPanel = panelType;
        RefillByHint = showByHint;
        callOff(mRefillHidden);
        return mRefillHidden.emplace().GetCompletion();
    }
    void CloseRefill() {
        if (auto hidden = std::exchange(mRefillHidden, std::nullopt)) hidden->Report();
    }

    int PauseShows = 0;
    bool PauseOpen = false;
    state::StartPauseScreenType PauseType = state::StartPauseScreenType::Start;
    int AddTimeShows = 0;
    int BombShows = 0;
    int Hides = 0;
    bool DeferHides = false;
    int RefillShows = 0;
    state::LifeRefillScreenPanelTypes RefillPanel = state::LifeRefillScreenPanelTypes::None;
    bool RefillByHint = false;

private:
    // A screen still open when the test ends, or opened again, takes its player's choice with it.
    template <class T>
    static void callOff(std::optional<engine::Completer<T>>& pending) {
        // Must be alive when the completer is destroyed by the reset, hence the order of these two
        // lines.
        const engine::CompletionFaults::Teardown calledOff;
        pending.reset();
    }

    std::optional<engine::Completer<state::StartPauseBtnTypes>> mPause;
    std::function<void(state::AddTimeBtnTypes)> mAddTime;
    std::function<void(state::BombBtnTypes)> mBomb;
    std::optional<engine::Completer<>> mRefillHidden;
    std::vector<engine::Completer<>> mPendingHides;
};

}  // namespace vellmoor::test
