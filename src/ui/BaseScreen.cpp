/*
 * Runs one animation sequence per screen and keeps the shared popup stack in order. A show request
 * joins the stack, waits for the popup below to hide if there is one, and then calls runShow. A
 * hide request ends in finishHide, which deactivates the object, reports, and brings back the
 * popup underneath. mShows and mHides hold the completions still owed to callers.
 */
#include "src/ui/BaseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace vellmoor::ui {

namespace {

struct PopupStack final {
    std::vector<BaseScreen*> Screens;
    engine::Event<> OnChanged;
};

// Held by the current world rather than in a C++ static, so the stack belongs to that world.
PopupStack& popupStack() { return engine::World::Current().Static<PopupStack>(); }

}  // namespace

std::vector<BaseScreen*>& BaseScreen::ActivePopups() { return popupStack().Screens; }

engine::Event<>& BaseScreen::OnActivePopupsChangedEvent() { return popupStack().OnChanged; }

void BaseScreen::OnDestroy() {
    mShowSeq.Kill();
    *mAlive = false;
    mShows.CallOff();
    mHides.CallOff();
    if (std::erase(ActivePopups(), this) > 0) OnActivePopupsChangedEvent().Invoke();
}

engine::Completion<> BaseScreen::showScreen(float customFadeValue) {
    // Kept for the deferred show below: if this show is number 1 and a hide then raises mRequest
    // to 2, the deferred call sees 1 against 2 and drops out.
    const unsigned request = ++mRequest;
    mHides.CallOff();
    engine::Completion<> shown = mShows.Add();
    auto& stack = ActivePopups();
    // A popup already on the stack is not pushed again and goes straight to runShow. finishHide
    // relies on this when it shows the uncovered popup.
    if (isPopup && std::find(stack.begin(), stack.end(), this) == stack.end()) {
        stack.push_back(this);
        OnActivePopupsChangedEvent().Invoke();
        if (stack.size() > 1) {
            std::weak_ptr<bool> alive = mAlive;
            // The entry just below the new top: with A and B on the stack the size is 2, so index
            // 0 is A. A stays on the stack when its hide ends, because it is no longer the last
            // entry.
            stack[stack.size() - 2]->hideScreen().Then([this, alive, request, customFadeValue] {
                // The order matters: mRequest is a member, so it may be read only once the
                // separate flag has shown that the screen still lives.
                if (alive.expired() || !*alive.lock() || request != mRequest) return;
                runShow(customFadeValue);
            });
            return shown;
        }
    }
    runShow(customFadeValue);
    return shown;
}

void BaseScreen::runShow(float fade) {
    Owner().SetActive(true);
    mShowSeq.Kill();
    // Without anything to animate no sequence would ever end, so the show has to report here.
    if (backgroundFaderImg == nullptr && windowRt == nullptr && contentGroup == nullptr) {
        mShows.ReportAll();
        return;
    }
    auto& tweens = GetWorld().Tweens();
    mShowSeq = tweens.CreateSequence();
    mShowSeq.SetOwner(*this);
    if (backgroundFaderImg != nullptr) {
        backgroundFaderImg->SetAlpha(0.0f);
        mShowSeq.Append(tweens.Fade(*backgroundFaderImg, fade, SHOW_FADE_SECS));
    }
    if (windowRt != nullptr) {
        windowRt->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::Tween scale = tweens.Scale(windowRt->GetTransform(), 1.0f, SHOW_SCALE_SECS).SetEase(engine::Ease::OutBack);
        // Join runs beside the tween appended last, so the first part present must be appended.
        // With a fader and a window the show lasts 0.5 s, the longer of 0.5 and 0.4.
        if (backgroundFaderImg != nullptr) {
            mShowSeq.Join(scale);
        } else {
            mShowSeq.Append(scale);
        }
    }
    if (contentGroup != nullptr) {
        engine::Tween fadeIn = tweens.Fade(*contentGroup, 1.0f, SHOW_SCALE_SECS);
        if (backgroundFaderImg != nullptr || windowRt != nullptr) {
            mShowSeq.Join(fadeIn);
        } else {
            mShowSeq.Append(fadeIn);
        }
    }
    mShowSeq.OnComplete([this] { mShows.ReportAll(); });
}

engine::Completion<> BaseScreen::hideScreen() {
    ++mRequest;
    mShowSeq.Kill();
    mShows.CallOff();
    engine::Completion<> hidden = mHides.Add();
    // The content group does not count here, as hiding has no tween for it; a screen with only
    // that group hides at once.
    if (backgroundFaderImg == nullptr && windowRt == nullptr) {
        finishHide();
        return hidden;
    }
    auto& tweens = GetWorld().Tweens();
    mShowSeq = tweens.CreateSequence();
    mShowSeq.SetOwner(*this);
    if (backgroundFaderImg != nullptr) mShowSeq.Append(tweens.Fade(*backgroundFaderImg, 0.0f, HIDE_FADE_SECS));
    if (windowRt != nullptr) {
        engine::Tween scale = tweens.Scale(windowRt->GetTransform(), 0.0f, HIDE_SCALE_SECS).SetEase(engine::Ease::InCubic);
        if (backgroundFaderImg != nullptr) {
            mShowSeq.Join(scale);
        } else {
            mShowSeq.Append(scale);
        }
    }
    mShowSeq.OnComplete([this] { finishHide(); });
    return hidden;
}

void BaseScreen::finishHide() {
    Owner().SetActive(false);
    mHides.ReportAll();
    auto& stack = ActivePopups();
    // Only the top popup leaves the stack. One that was hidden to make room for a newer popup
    // stays listed, so that it can come back.
    if (!isPopup || stack.empty() || stack.back() != this) return;
    stack.pop_back();
    OnActivePopupsChangedEvent().Invoke();
    if (!stack.empty()) stack.back()->showScreen(mBackFadeValue);
}

}  // namespace vellmoor::ui
