/*
 * Takes the multiply button through pop-in, pulse and payout with two sequences that scale the
 * same transform, so they must not run together. ShowAnim resets the look, writes the texts and
 * starts the pulse once the pop-in has ended. A click ends only the pulse; StartGetRewardAnim ends
 * both sequences and leaves the flight to the coin icon, whose callback starts the shrink.
 */
#include "src/ui/FinishScreenDoubleRewardBtn.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/content/LocaKeys.h"
#include "src/content/LocalizationManager.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/RewardCoinImg.h"

namespace vellmoor::ui {

void FinishScreenDoubleRewardBtn::Awake() {
    mBtn = Owner().GetComponent<engine::Button>();
    if (mBtn != nullptr) mBtn->OnClickEvent.Add(this, &FinishScreenDoubleRewardBtn::onClick);
    // ShowAnim writes these recorded colours back, so a tint applied to the texts in between does
    // not survive into the next showing.
    if (rewardKoeffText != nullptr) mDefColorRewardKoeffText = rewardKoeffText->GetColor();
    if (rewardCountText != nullptr) mDefColorRewardCountText = rewardCountText->GetColor();
}

void FinishScreenDoubleRewardBtn::killAll() {
    mSeq.Kill();
    mIdleSeq.Kill();
}

void FinishScreenDoubleRewardBtn::OnDisable() { killAll(); }

void FinishScreenDoubleRewardBtn::OnDestroy() {
    killAll();
    if (mBtn != nullptr) mBtn->OnClickEvent.RemoveAll(this);
}

void FinishScreenDoubleRewardBtn::onClick() { mIdleSeq.Kill(); }

void FinishScreenDoubleRewardBtn::ShowAnim(int reward, std::function<void()> complete) {
    killAll();
    Owner().SetActive(true);
    if (mBtn != nullptr) mBtn->SetEnabled(true);
    if (iconImg != nullptr) iconImg->ResetCoin();
    if (rewardKoeffText != nullptr) {
        rewardKoeffText->SetColor(mDefColorRewardKoeffText);
        // The multiplier is the configuration's, known only once the game state has loaded it.
        rewardKoeffText->SetText(content::LocalizationManager::GetLocaFormat(
            content::LocaKeys::FINISH_MULTIPLIER,
            {static_cast<std::int64_t>(state::GlobalGameData::FinishRewardMultiplierKoeff())}));
    }
    if (rewardCountText != nullptr) {
        rewardCountText->SetColor(mDefColorRewardCountText);
        rewardCountText->SetText(std::to_string(reward));
    }
    auto& tweens = GetWorld().Tweens();
    GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Append(tweens.Scale(GetTransform(), 1.0f, SHOW_SECS).SetEase(engine::Ease::OutBack));
    // The caller's complete runs before the first pulse is set up; the pulse waits for this point
    // because the pop-in drives the same scale.
    mSeq.OnComplete([this, complete = std::move(complete)] {
        if (complete) complete();
        IdleAnim();
    });
}

// One cycle lasts 1.2 s: a rest of 0.5 s, then two swells to 1.05 and back taking 0.4 s and 0.3 s.
// It repeats until mIdleSeq is killed.
void FinishScreenDoubleRewardBtn::IdleAnim() {
    mIdleSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    engine::Transform& tr = GetTransform();
    mIdleSeq = tweens.CreateSequence();
    mIdleSeq.SetOwner(*this);
    mIdleSeq.AppendInterval(0.5f);
    mIdleSeq.Append(tweens.Scale(tr, PULSE, 0.2f).SetEase(engine::Ease::OutSine));
    mIdleSeq.Append(tweens.Scale(tr, 1.0f, 0.2f).SetEase(engine::Ease::InSine));
    mIdleSeq.Append(tweens.Scale(tr, PULSE, 0.2f).SetEase(engine::Ease::OutSine));
    mIdleSeq.Append(tweens.Scale(tr, 1.0f, 0.1f).SetEase(engine::Ease::InSine));
    mIdleSeq.SetLoops(-1);
}

void FinishScreenDoubleRewardBtn::StartGetRewardAnim(engine::GameObject& parent,
                                                     engine::Vec3 endWorldPos,
                                                     std::function<void()> complete) {
    // The endless pulse would otherwise compete with the shrink for the scale. A kill can catch
    // the button between 1.0 and 1.05, hence the reset to full size below.
    killAll();
    // The button stays disabled after the payout until the next ShowAnim enables it again.
    if (mBtn != nullptr) mBtn->SetEnabled(false);
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Without an icon there is no flight to wait for: complete runs at once, so the caller is not
    // left waiting, and the button keeps its full size.
    if (iconImg == nullptr) {
        if (complete) complete();
        return;
    }
    iconImg->Start5StarsFlyAnim(
        parent, endWorldPos, 1.0f,
        [this] {
            auto& tweens = GetWorld().Tweens();
            mSeq = tweens.CreateSequence();
            mSeq.SetOwner(*this);
            mSeq.Append(
                tweens.Scale(GetTransform(), 0.0f, SHRINK_SECS).SetEase(engine::Ease::InSine));
        },
        std::move(complete));
}

}  // namespace vellmoor::ui
