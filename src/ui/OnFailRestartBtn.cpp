/*
 * Puts the button into its hidden state at once, then leaves the reveal to a task that waits and
 * builds one tween sequence, kept in mSeq. Awake has to come first, as it fetches the components
 * used here; a component that is absent is skipped.
 */
#include "src/ui/OnFailRestartBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace vellmoor::ui {

void OnFailRestartBtn::Awake() {
    mBtn = Owner().GetComponent<engine::Button>();
    mCG = Owner().GetComponent<engine::CanvasGroup>();
    mRT = Owner().GetComponent<engine::RectTransform>();
}

void OnFailRestartBtn::OnDisable() { mSeq.Kill(); }

void OnFailRestartBtn::OnDestroy() { mSeq.Kill(); }

void OnFailRestartBtn::ShowWithDelay() {
    mSeq.Kill();
    if (mCG != nullptr) mCG->SetAlpha(0.0f);
    if (mBtn != nullptr) mBtn->SetInteractable(false);
    if (mRT != nullptr) mRT->SetAnchoredPosition({mRT->AnchoredPosition().X, hidePosY});
    // Stopping the task of this name first makes a second call restart the wait instead of running
    // two reveals.
    StopTask("ShowWithDelay");
    StartTask(showWithDelay(), "ShowWithDelay");
}

engine::Task OnFailRestartBtn::showWithDelay() {
    co_await engine::WaitSeconds{DELAY_SECS};
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    if (mCG != nullptr) mSeq.Join(tweens.Fade(*mCG, 1.0f, SHOW_SECS));
    if (mRT != nullptr) {
        mSeq.Join(tweens.AnchorPos(*mRT, {mRT->AnchoredPosition().X, showPosY}, SHOW_SECS)
                      .SetEase(engine::Ease::InSine));
    }
    // Appended after the joined tweens, so the button takes presses only once fade and rise have
    // both ended.
    mSeq.AppendCallback([this] {
        if (mBtn != nullptr) mBtn->SetInteractable(true);
    });
}

}  // namespace vellmoor::ui
