/*
 * Runs the start/pause panel as two tasks, opening() and closing(), and hands the player's choice
 * to the caller through one completer, mResult. ShowWithHooks() replaces any unfinished opening,
 * stores the two hooks and starts opening(); a button press or HideWithRestartBtn() stops the
 * running tasks and starts closing(), which may show an ad before the result is reported.
 * Separately, the popup event scales the inner window away and back, with its own sequence, so it
 * does not disturb the panel's fade.
 */
#include "src/ui/StartPauseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ui/InstanceSlot.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdsManager.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/FadeSequence.h"
#include "src/ui/HelpScreen.h"
#include "src/ui/OptionsScreen.h"

#include <memory>
#include <utility>

namespace vellmoor::ui {

StartPauseScreen* StartPauseScreen::Instance() { return InstanceSlot<StartPauseScreen>::Get(); }

bool StartPauseScreen::IsShowing() {
    const auto* screen = Instance();
    return screen != nullptr && screen->Owner().ActiveSelf();
}

// Falls back to Start when no screen is registered, so callers that must tell the two cases apart
// need Instance() or IsShowing().
StartPauseScreen::ScreenType StartPauseScreen::CurrentType() {
    const auto* screen = Instance();
    return screen != nullptr ? screen->mCurType : ScreenType::Start;
}

void StartPauseScreen::Awake() {
    InstanceSlot<StartPauseScreen>::Set(this);
    UIManager::RegisterStartPauseScreen(this);
    if (startContinueBtn != nullptr) startContinueBtn->OnClickEvent.Add(this, &StartPauseScreen::onStartContinueClick);
    if (optionsBtn != nullptr) optionsBtn->OnClickEvent.Add(this, &StartPauseScreen::onOptionsClick);
    if (helpBtn != nullptr) helpBtn->OnClickEvent.Add(this, &StartPauseScreen::onHelpClick);
    // The panel starts hidden; ShowWithHooks() activates it.
    Owner().SetActive(false);
}

void StartPauseScreen::OnEnable() {
    // Removed before being added, so repeated enabling leaves a single subscription.
    BaseScreen::OnActivePopupsChangedEvent().Remove(this, &StartPauseScreen::onPopupsChanged);
    BaseScreen::OnActivePopupsChangedEvent().Add(this, &StartPauseScreen::onPopupsChanged);
    // Opened under a popup, the window waits for it; otherwise it stands.
    mWindowSeq.Kill();
    mWindowAway = !BaseScreen::ActivePopups().empty();
    if (windowRt != nullptr) {
        // A scale tween killed by OnDisable() may have left the window at a partial size, so it is
        // restored here.
        windowRt->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        windowRt->Owner().SetActive(!mWindowAway);
    }
}

void StartPauseScreen::OnDisable() {
    mSeq.Kill();
    mWindowSeq.Kill();
    BaseScreen::OnActivePopupsChangedEvent().RemoveAll(this);
}

void StartPauseScreen::onPopupsChanged() {
    const bool away = !BaseScreen::ActivePopups().empty();
    // Only the change between no popup and some popup matters. A second popup opening over the
    // first leaves away true and returns here, without restarting the tween.
    if (away == mWindowAway || windowRt == nullptr) return;
    mWindowAway = away;
    mWindowSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    mWindowSeq = tweens.CreateSequence();
    mWindowSeq.SetOwner(*this);
    engine::Transform& window = windowRt->GetTransform();
    // Put away, the window is inactive as well: nothing of it is drawn or pressed.
    if (away) {
        mWindowSeq.Append(tweens.Scale(window, 0.0f, BaseScreen::HIDE_SCALE_SECS).SetEase(engine::Ease::InCubic));
        mWindowSeq.AppendCallback([this] { windowRt->Owner().SetActive(false); });
    } else {
        // A window still shrinking is active and grows back from its present size; only one
        // already put away starts from zero.
        if (!windowRt->Owner().ActiveSelf()) window.SetLocalScale({0.0f, 0.0f, 1.0f});
        windowRt->Owner().SetActive(true);
        mWindowSeq.Append(tweens.Scale(window, 1.0f, BaseScreen::SHOW_SCALE_SECS).SetEase(engine::Ease::OutBack));
    }
}

void StartPauseScreen::OnDestroy() {
    mSeq.Kill();
    mWindowSeq.Kill();
    BaseScreen::OnActivePopupsChangedEvent().RemoveAll(this);
    for (engine::Button* button : {startContinueBtn, optionsBtn, helpBtn}) {
        if (button != nullptr) button->OnClickEvent.RemoveAll(this);
    }
    // Cleared only if this screen still holds the slot, so destroying an old screen does not
    // unregister a newer one.
    if (InstanceSlot<StartPauseScreen>::Get() == this) {
        InstanceSlot<StartPauseScreen>::Set(nullptr);
        UIManager::RegisterStartPauseScreen(nullptr);
    }
}

engine::Completion<StartPauseScreen::BtnTypes> StartPauseScreen::ShowWithHooks(
    ScreenType type, std::function<void()> onShowDone, std::function<void()> onHideStartCallback) {
    // Off until opening() has finished, so a press cannot start closing() during the fade-in.
    setButtonsInteractable(false);
    mCurType = type;
    {
        // Dropping an unreported completer normally counts as a fault; this scope marks the drop
        // as an earlier opening being called off.
        const engine::CompletionFaults::Teardown calledOff;
        mResult.reset();
    }
    engine::Completion<BtnTypes> result = mResult.emplace().GetCompletion();
    mOnHideStartCallback = std::move(onHideStartCallback);
    mOnShowComplete = std::move(onShowDone);
    mSeq.Kill();
    if (cg != nullptr) cg->SetAlpha(0.0f);
    // The object must be active before the task starts, since deactivation stops tasks.
    // StopAllTasks() ends an opening or closing left from before, which would otherwise go on
    // working on the new opening's state.
    Owner().SetActive(true);
    StopAllTasks();
    StartTask(opening(), "opening");
    return result;
}

bool StartPauseScreen::IsShownAs(ScreenType type) const { return Owner().ActiveSelf() && mCurType == type; }

void StartPauseScreen::HideWithRestartBtn() {
    if (!Owner().ActiveSelf()) return;
    StopAllTasks();
    // The curtain is left closed, and closing() reports Restart without offering an ad.
    StartTask(closing(false, BtnTypes::Restart), "closing");
}

engine::Task StartPauseScreen::opening() {
    // The panel stays transparent until the curtain has closed, so its fade-in happens over the
    // curtain.
    co_await BackCurtainAnimation::Show();
    if (startContinueBtnText != nullptr) {
        startContinueBtnText->SetText(
            mCurType == ScreenType::Pause
                ? content::LocalizationManager::GetLoca("key_continue_btn")
                : content::LocalizationManager::GetLocaFormat(
                      "key_startscreen_play_btn",
                      {static_cast<std::int64_t>(state::GlobalGameData::Level())}));
    }
    if (descrText != nullptr) descrText->Owner().SetActive(false);
    if (cg != nullptr) {
        mSeq = FadeSequence(*this, *cg, 1.0f, FADE_SECS);
        // The wait follows its own copy of the handle, so it stays tied to this fade even if mSeq
        // is given another sequence.
        engine::Sequence fade = mSeq;
        co_await engine::WaitWhile{[fade] { return fade.IsActive(); }};
    }
    // Runs only when the panel is fully shown: UIManager uses this hook to switch the game view
    // off, which would be visible any earlier.
    if (mOnShowComplete) mOnShowComplete();
    setButtonsInteractable(true);
}

engine::Task StartPauseScreen::closing(bool openCurtain, BtnTypes result) {
    mSeq.Kill();
    setButtonsInteractable(false);
    // Called before the fade-out, so the game view is back on by the time the panel and curtain
    // uncover it.
    if (mOnHideStartCallback) mOnHideStartCallback();
    if (cg != nullptr) {
        mSeq = FadeSequence(*this, *cg, 0.0f, FADE_SECS);
        engine::Sequence fade = mSeq;
        co_await engine::WaitWhile{[fade] { return fade.IsActive(); }};
    }
    if (openCurtain) {
        co_await BackCurtainAnimation::Hide();
    }
    const ScreenType type = mCurType;
    // Deactivating stops this task; nothing below may wait.
    Owner().SetActive(false);
    // A restart, or a panel of type Finish, reports at once; the remaining cases look for an ad
    // first.
    if (result == BtnTypes::Restart || type == ScreenType::Finish) {
        report(result);
        co_return;
    }
    const ads::PlacementId placement =
        type == ScreenType::Pause ? ads::PlacementId::pause_resume : ads::PlacementId::start_level_start;
    if (ads::AdsManager::AdIsReady(placement)) {
        // The completer moves into the callback and mResult is left empty, so a new opening during
        // the ad does not call this one off. The ad's outcome is ignored: Play is reported whether
        // or not it was watched.
        ads::AdsManager::ShowAd(placement).Then(
            [done = std::exchange(mResult, std::nullopt)](ads::AdShowResTypes) {
                if (done) done->Report(BtnTypes::Play);
            });
    } else {
        report(BtnTypes::Play);
    }
}

void StartPauseScreen::report(BtnTypes result) {
    // mResult is emptied before reporting, so a listener that opens the screen again from the
    // report gets a fresh completer, and a second report() does nothing.
    if (auto done = std::exchange(mResult, std::nullopt)) done->Report(result);
}

void StartPauseScreen::onStartContinueClick() {
    // The check covers Continue as well as Play. No closing starts here, so the pending completion
    // stays open for a later press.
    if (state::GlobalGameData::LifeCount() == 0) {
        UIManager::LifeRefillScreenShow(state::LifeRefillScreenPanelTypes::Lifes, nullptr, false);
        return;
    }
    StopAllTasks();
    // Continue opens the curtain onto the paused level; from Start it stays closed.
    StartTask(closing(mCurType == ScreenType::Pause, BtnTypes::Play), "closing");
}

void StartPauseScreen::onOptionsClick() {
    if (OptionsScreen* screen = UIManager::GetOptionsScreen()) {
        screen->Show();
    } else {
        engine::Log::Error("[StartPauseScreen] no options screen registered");
    }
}

void StartPauseScreen::onHelpClick() {
    if (HelpScreen* screen = UIManager::GetHelpScreen()) {
        screen->Show();
    } else {
        engine::Log::Error("[StartPauseScreen] no help screen registered");
    }
}

void StartPauseScreen::setButtonsInteractable(bool interactable) {
    for (engine::Button* button : {startContinueBtn, optionsBtn, helpBtn}) {
        if (button != nullptr) button->SetInteractable(interactable);
    }
}

}  // namespace vellmoor::ui
