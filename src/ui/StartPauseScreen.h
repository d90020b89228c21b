// The full-screen panel between levels (Start, with a Play button naming the level) and while
// a level is paused (Pause, with Continue). It is opened only through
// UIManager::StartPauseScreenShow.
//
// Opening closes the curtain first, then fades the panel in; the buttons become interactable
// only once the fade has ended. Play or Continue fades the panel out (Continue also opens the
// curtain), then offers the type's interstitial, and only then reports Play. With no lives
// left Play opens the lives refill screen instead and the panel stays open. The result is
// reported exactly once per opening, through the opening's completion; a new opening before the
// result calls the earlier one off.
//
// The screen is no popup, but the popups it opens (options, help, free coins, lives) must not
// leave its window showing around their edges: while any popup is open its window scales out,
// as the lower popup of the stack does, and it scales back in once the last popup has closed.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"
#include "src/ui/UIManager.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class StartPauseScreen final : public engine::Component, public UIManager::IStartPauseScreen {
public:
    using ScreenType = state::StartPauseScreenType;
    using BtnTypes = state::StartPauseBtnTypes;

    static constexpr float FADE_SECS = 0.3f;

    engine::Button* startContinueBtn = nullptr;
    engine::Button* optionsBtn = nullptr;
    engine::Button* helpBtn = nullptr;
    engine::Text* startContinueBtnText = nullptr;
    engine::Text* descrText = nullptr;
    engine::CanvasGroup* cg = nullptr;
    /// The window that popups over the screen put away; optional.
    engine::RectTransform* windowRt = nullptr;

    /// The live screen, or nullptr.
    static StartPauseScreen* Instance();
    /// The screen exists and its object is active.
    static bool IsShowing();
    static ScreenType CurrentType();

    /// Called only through UIManager::StartPauseScreenShow.
    engine::Completion<BtnTypes> Show(ScreenType type) override {
        return ShowWithHooks(type, nullptr, nullptr);
    }
    engine::Completion<BtnTypes> ShowWithHooks(ScreenType type, std::function<void()> onShowDone,
                                               std::function<void()> onHideStartCallback) override;
    bool IsShownAs(ScreenType type) const override;
    void HideWithRestartBtn() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onPopupsChanged();
    engine::Task opening();
    engine::Task closing(bool openCurtain, BtnTypes result);
    void onStartContinueClick();
    void onOptionsClick();
    void onHelpClick();
    void setButtonsInteractable(bool interactable);
    void report(BtnTypes result);

    ScreenType mCurType = ScreenType::Start;
    std::optional<engine::Completer<BtnTypes>> mResult;
    std::function<void()> mOnHideStartCallback;
    std::function<void()> mOnShowComplete;
    engine::Sequence mSeq;
    engine::Sequence mWindowSeq;
    bool mWindowAway = false;
};

}  // namespace vellmoor::ui
