/*
 * Counts a reward label up and fades it out on one shared sequence, so starting either animation
 * ends the other. The count-up tweens a float from 0 to the reward and writes its whole part at
 * each step, then the exact number at the end.
 */
#include "src/ui/FinishScreenRewardCoinsCountText.h"

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace vellmoor::ui {

void FinishScreenRewardCoinsCountText::Awake() {
    if (text == nullptr) text = Owner().GetComponent<engine::Text>();
    if (text != nullptr) mBaseColor = text->GetColor();
}

void FinishScreenRewardCoinsCountText::OnDisable() { mSeq.Kill(); }

void FinishScreenRewardCoinsCountText::OnDestroy() { mSeq.Kill(); }

void FinishScreenRewardCoinsCountText::show(int value) {
    if (text != nullptr)
        text->SetText(engine::TextFormat::Format(COUNT_FORMAT, {static_cast<std::int64_t>(value)}));
}

void FinishScreenRewardCoinsCountText::StartCountAnim(int cnt, std::function<void()> complete) {
    mSeq.Kill();
    Owner().SetActive(true);
    if (text != nullptr) text->SetColor(mBaseColor);
    auto& tweens = GetWorld().Tweens();
    // The float outlives this function because the tween's getter and setter both hold the shared
    // pointer.
    auto value = std::make_shared<float>(0.0f);
    show(0);
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Append(tweens.To([value] { return *value; },
                          [this, value](float v) {
                              *value = v;
                              // The cast drops the fraction: on the way to 25, a value of 12.9
                              // shows +12.
                              show(static_cast<int>(v));
                          },
                          static_cast<float>(cnt), COUNT_SECS));
    mSeq.OnComplete([this, cnt, complete = std::move(complete)] {
        // Writes the integer itself, so the final label does not depend on float rounding or on
        // where the last step landed.
        show(cnt);
        if (complete) complete();
    });
}

void FinishScreenRewardCoinsCountText::StartFadeAnim(std::function<void()> complete) {
    mSeq.Kill();
    // With no text to fade, complete runs immediately and a caller waiting for it can go on.
    if (text == nullptr) {
        if (complete) complete();
        return;
    }
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Append(tweens.Fade(*text, 0.0f, FADE_SECS));
    if (complete) mSeq.OnComplete(std::move(complete));
}

}  // namespace vellmoor::ui
