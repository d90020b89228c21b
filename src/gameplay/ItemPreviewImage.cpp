/*
 * Shows a slot's state by switching its objects on and off and by running three separate
 * sequences: the picture's fade or pop, the bomb pulse and the hint glow. Init fills the slot,
 * ClosePreview fades the picture and then brings up the found mark, and Vacate takes the same path
 * with the slot marked unused, which keeps the mark hidden. A sequence is killed before another
 * takes its place, so an old fade can't work against a new one.
 */
#include "src/gameplay/ItemPreviewImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/state/GlobalGameData.h"

#include <algorithm>

namespace vellmoor::gameplay {

ItemPreviewImage::ItemPreviewImage(engine::Image* img, engine::GameObject* bombContainer, engine::Slider* bombProgress,
                                   Decor decor)
    : mImg(img), mBombContainer(bombContainer), mBombProgress(bombProgress), mDecor(decor) {}

// The material is fetched once here for every later Init; an Init that ran earlier would show a
// silhouette level's picture without it.
void ItemPreviewImage::Awake() {
    mSilhuetteMat = engine::Material::Find(engine::Material::SILHOUETTE);
    ResetBomb();
}

// The sequences' callbacks and tweens refer to this slot and its images, so none may run on after
// it.
void ItemPreviewImage::OnDestroy() {
    mSeq.Kill();
    mWarnSeq.Kill();
    mHintSeq.Kill();
}

void ItemPreviewImage::ShowHintGlow(float seconds) {
    if (mDecor.HintGlow == nullptr) return;
    mHintSeq.Kill();
    auto& glow = *mDecor.HintGlow;
    glow.Owner().SetActive(true);
    glow.SetAlpha(0.0f);
    auto& tweens = GetWorld().Tweens();
    mHintSeq = tweens.CreateSequence();
    constexpr float BREATH_SECONDS = 0.6f;
    // Whole breaths are stretched to fill the time: 2.0 s gives 3 breaths with halves of about
    // 0.33 s, and anything under 0.6 s still gives one.
    const int breaths = std::max(1, static_cast<int>(seconds / BREATH_SECONDS));
    const float half = seconds / static_cast<float>(breaths) * 0.5f;
    for (int i = 0; i < breaths; ++i) {
        mHintSeq.Append(tweens.Fade(glow, 1.0f, half).SetEase(engine::Ease::OutSine));
        mHintSeq.Append(tweens.Fade(glow, 0.3f, half).SetEase(engine::Ease::InSine));
    }
    mHintSeq.SetOwner(*this);
    // The last breath ends at alpha 0.3, so the glow goes only when its object is switched off.
    mHintSeq.OnComplete([&glow] { glow.Owner().SetActive(false); });
}

void ItemPreviewImage::Init(std::string name, std::shared_ptr<const engine::Sprite> spr, bool setSilhouetteMode) {
    // Stops a fade that Vacate may just have started on this slot, whose completion would hide the
    // new item; setting the colour to white below also restores the alpha that a fade lowered.
    mSeq.Kill();
    if (mImg != nullptr) {
        mImg->SetColor(engine::Color::White());
        mImg->SetSprite(std::move(spr));
        mImg->SetMaterial(setSilhouetteMode ? mSilhuetteMat : nullptr);
    }
    mName = std::move(name);
    mInUse = true;
    if (mDecor.Frame != nullptr) mDecor.Frame->SetActive(true);
    showFoundMark(false);
    Owner().SetActive(true);
    ResetBomb();
}

void ItemPreviewImage::showFoundMark(bool shown) {
    if (mDecor.FoundMark == nullptr) return;
    // Copied at the moment of showing, so the mark follows the current item and keeps its
    // silhouette material.
    if (shown && mDecor.FoundPicture != nullptr && mImg != nullptr) {
        mDecor.FoundPicture->SetSprite(mImg->GetSprite());
        mDecor.FoundPicture->SetMaterial(mImg->GetMaterial());
    }
    mDecor.FoundMark->SetActive(shown && mInUse);
}

void ItemPreviewImage::ClosePreview() {
    ResetBomb();
    // A found item's slot no longer needs showing.
    mHintSeq.Kill();
    if (mDecor.HintGlow != nullptr) mDecor.HintGlow->Owner().SetActive(false);
    mSeq.Kill();
    if (mImg == nullptr) {
        Owner().SetActive(false);
        return;
    }
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.Append(tweens.Fade(*mImg, 0.0f, CLOSE_SECONDS));
    mSeq.SetOwner(*this);
    // The slot stays active through the fade, so Status still gives the item's name until
    // CLOSE_SECONDS have passed.
    mSeq.OnComplete([this] {
        Owner().SetActive(false);
        showFoundMark(true);
    });
}

void ItemPreviewImage::Vacate() {
    // A slot that showed nothing has nothing to fade out (and would show a blank box meanwhile).
    const bool showedPicture = mInUse;
    // Cleared before ClosePreview, because the mark shown when the fade completes depends on it.
    mInUse = false;
    ClosePreview();
    if (!showedPicture) HideImageImmediate();
    if (mDecor.Frame != nullptr) mDecor.Frame->SetActive(false);
    showFoundMark(false);
}

void ItemPreviewImage::HideImageImmediate() {
    mSeq.Kill();
    Owner().SetActive(false);
    showFoundMark(true);
}

void ItemPreviewImage::UpdateBombProgress(float progressProc) {
    if (mBombContainer != nullptr) mBombContainer->SetActive(true);
    if (mBombProgress != nullptr) {
        mBombProgress->Owner().SetActive(true);
        // The slider shows the time left: 25 percent elapsed gives 0.75. Switching its object on
        // is also what makes IsBomb true.
        mBombProgress->SetValueWithoutNotify(1.0f - progressProc / 100.0f);
    }
}

void ItemPreviewImage::SetBombWarning(bool warn) {
    // A repeated request for the current state returns here, so the running pulse isn't restarted
    // from zero alpha.
    if (mDecor.BombWarning == nullptr || warn == mWarnSeq.IsActive()) return;
    mWarnSeq.Kill();
    auto& glow = *mDecor.BombWarning;
    glow.Owner().SetActive(warn);
    if (!warn) return;
    glow.SetAlpha(0.0f);
    auto& tweens = GetWorld().Tweens();
    mWarnSeq = tweens.CreateSequence();
    mWarnSeq.Append(tweens.Fade(glow, 0.75f, 0.25f).SetEase(engine::Ease::OutQuad));
    mWarnSeq.Append(tweens.Fade(glow, 0.0f, 0.25f).SetEase(engine::Ease::InQuad));
    mWarnSeq.SetLoops(-1);
    mWarnSeq.SetOwner(*this);
}

void ItemPreviewImage::ResetBomb() {
    SetBombWarning(false);
    if (mBombContainer != nullptr) mBombContainer->SetActive(false);
    if (mBombProgress != nullptr) {
        mBombProgress->Owner().SetActive(false);
        mBombProgress->SetValueWithoutNotify(1.0f);
    }
}

bool ItemPreviewImage::IsBomb() const { return mBombProgress != nullptr && mBombProgress->Owner().ActiveSelf(); }

float ItemPreviewImage::BombProgressValue() const { return mBombProgress != nullptr ? mBombProgress->Value() : 1.0f; }

std::string ItemPreviewImage::Status() const {
    return Owner().ActiveSelf() ? mName : std::string(FOUND_STATUS);
}

void ItemPreviewImage::ShowFinishAnim(std::function<void()> completeCallback) {
    mSeq.Kill();
    if (mImg != nullptr) {
        mImg->SetMaterial(nullptr);
        mImg->SetAlpha(0.0f);
    }
    GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    ResetBomb();
    showFoundMark(false);
    Owner().SetActive(true);
    auto& world = GetWorld();
    if (state::GlobalGameData::VibroEnabled() && world.HasService<engine::IDevice>()) {
        world.Service<engine::IDevice>().Vibrate(
            state::GlobalGameData::VibroItemPreviewFinisAnimMS());
    }
    auto& tweens = world.Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.Append(tweens.Scale(GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack, 10.0f));
    // A slot the level left empty keeps its time in the animation but stays transparent.
    if (mImg != nullptr) mSeq.Join(tweens.Fade(*mImg, mInUse ? 1.0f : 0.0f, 0.25f));
    mSeq.SetOwner(*this);
    if (completeCallback) mSeq.OnComplete(std::move(completeCallback));
}

}  // namespace vellmoor::gameplay
