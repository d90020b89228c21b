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

PopupStack& popupStack() { return engine::World::Current().Static<PopupStack>(); }

}  // namespace

std::vector<BaseScreen*>& BaseScreen::ActivePopups() { return popupStack().Screens; }

engine::Event<>& BaseScreen::OnActivePopupsChangedEvent() { return popupStack().OnChanged; }

void BaseScreen::OnDestroy() {
    mShowSeq.Kill();
    *mAlive = false;
    if (std::erase(ActivePopups(), this) > 0) OnActivePopupsChangedEvent().Invoke();
}

void BaseScreen::showScreen(std::function<void()> complete, float customFadeValue) {
    const unsigned request = ++mRequest;
    auto& stack = ActivePopups();
    if (isPopup && std::find(stack.begin(), stack.end(), this) == stack.end()) {
        stack.push_back(this);
        OnActivePopupsChangedEvent().Invoke();
        if (stack.size() > 1) {
            std::weak_ptr<bool> alive = mAlive;
            stack[stack.size() - 2]->hideScreen([this, alive, request, complete = std::move(complete), customFadeValue] {
                if (alive.expired() || !*alive.lock() || request != mRequest) return;
                runShow(complete, customFadeValue);
            });
            return;
        }
    }
    runShow(std::move(complete), customFadeValue);
}

void BaseScreen::runShow(std::function<void()> complete, float fade) {
    Owner().SetActive(true);
    mShowSeq.Kill();
    if (backgroundFaderImg == nullptr && windowRt == nullptr && contentGroup == nullptr) {
        if (complete) complete();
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
    if (complete) mShowSeq.OnComplete(std::move(complete));
}

void BaseScreen::hideScreen(std::function<void()> complete) {
    ++mRequest;
    mShowSeq.Kill();
    if (backgroundFaderImg == nullptr && windowRt == nullptr) {
        finishHide(complete);
        return;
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
    mShowSeq.OnComplete([this, complete = std::move(complete)] { finishHide(complete); });
}

void BaseScreen::finishHide(const std::function<void()>& complete) {
    Owner().SetActive(false);
    if (complete) complete();
    auto& stack = ActivePopups();
    if (!isPopup || stack.empty() || stack.back() != this) return;
    stack.pop_back();
    OnActivePopupsChangedEvent().Invoke();
    if (!stack.empty()) stack.back()->showScreen(nullptr, mBackFadeValue);
}

}  // namespace vellmoor::ui
