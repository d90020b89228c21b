/*
 * Moves both leaves with one tween sequence and reports the end of a transition through one
 * completer. The static calls forward to the registered instance. There show and hide flip
 * mShowed, replace the running sequence and then swap in a new completer, which calls off the
 * earlier one. The end of the sequence reports that completer, and after an opening it also
 * deactivates the object.
 */
#include "src/ui/BackCurtainAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ui/InstanceSlot.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "src/content/DeviceTools.h"

namespace vellmoor::ui {

namespace {

// Keeps the leaf's height but puts its vertical position at 0. A missing leaf is skipped, so one
// leaf can work alone.
void placeLeaf(engine::RectTransform* leaf, float x, float width) {
    if (leaf == nullptr) return;
    leaf->SetAnchoredPosition({x, 0.0f});
    leaf->SetSizeDelta({width, leaf->SizeDelta().Y});
}

}  // namespace

BackCurtainAnimation* BackCurtainAnimation::Instance() { return InstanceSlot<BackCurtainAnimation>::Get(); }

void BackCurtainAnimation::ShowNow() {
    if (auto* curtain = Instance()) curtain->showNow();
}

engine::Completion<> BackCurtainAnimation::Show() {
    auto* curtain = Instance();
    return curtain != nullptr ? curtain->show() : engine::Completion<>::Done();
}

engine::Completion<> BackCurtainAnimation::Hide() {
    auto* curtain = Instance();
    return curtain != nullptr ? curtain->hide() : engine::Completion<>::Done();
}

bool BackCurtainAnimation::IsShowed() {
    const auto* curtain = Instance();
    return curtain != nullptr && curtain->mShowed;
}

// None, or a value without a case, falls out of the switch to the default width. A listed ratio
// returns its own field even if that was left at 0.
float BackCurtainAnimation::SizeFor(content::RatioTypes ratio) const {
    switch (ratio) {
        case content::RatioTypes::RATIO_4_X_3: return sizeX_RATIO_4_X_3;
        case content::RatioTypes::RATIO_3_X_2: return sizeX_RATIO_3_X_2;
        case content::RatioTypes::RATIO_16_X_10: return sizeX_RATIO_16_X_10;
        case content::RatioTypes::RATIO_5_X_3: return sizeX_RATIO_5_X_3;
        case content::RatioTypes::RATIO_17_X_10: return sizeX_RATIO_17_X_10;
        case content::RatioTypes::RATIO_16_X_9: return sizeX_RATIO_16_X_9;
        case content::RatioTypes::RATIO_18_5_X_9: return sizeX_RATIO_18_5_X_9;
        case content::RatioTypes::RATIO_19_5_X_10: return sizeX_RATIO_19_5_X_10;
        case content::RatioTypes::RATIO_18_X_9: return sizeX_RATIO_18_X_9;
        case content::RatioTypes::RATIO_18_7_X_9: return sizeX_RATIO_18_7_X_9;
        case content::RatioTypes::RATIO_19_X_9: return sizeX_RATIO_19_X_9;
        case content::RatioTypes::RATIO_19_3_X_9: return sizeX_RATIO_19_3_X_9;
        case content::RatioTypes::RATIO_19_5_X_9: return sizeX_RATIO_19_5_X_9;
        case content::RatioTypes::None: break;
    }
    return sizeX_Def;
}

void BackCurtainAnimation::Awake() {
    InstanceSlot<BackCurtainAnimation>::Set(this);
    // Matches the initial mShowed of false: an open curtain is an inactive object. The static
    // calls still reach it through the slot.
    Owner().SetActive(false);
}

void BackCurtainAnimation::OnDisable() { mSeq.Kill(); }

void BackCurtainAnimation::OnDestroy() {
    mSeq.Kill();
    InstanceSlot<BackCurtainAnimation>::ClearIf(this);
}

void BackCurtainAnimation::updateSize() { mSizeX = SizeFor(content::DeviceTools::GetCurRatio()); }

// Has no early exit, unlike show(): a closed curtain gets its width again for the current ratio,
// and a closing in progress jumps to its end.
void BackCurtainAnimation::showNow() {
    updateSize();
    mShowed = true;
    mSeq.Kill();
    Owner().SetActive(true);
    placeLeaf(leftRT, 0.0f, mSizeX);
    placeLeaf(rightRT, 0.0f, mSizeX);
}

engine::Completion<> BackCurtainAnimation::startTransition() {
    {
        // The inner scope ends this guard before the new completer is made, so it covers only the
        // dropping of the old one.
        const engine::CompletionFaults::Teardown calledOff;
        mTransition.reset();
    }
    return mTransition.emplace().GetCompletion();
}

void BackCurtainAnimation::reportTransition() {
    // The member is emptied before the report, so a listener that starts another transition can
    // store a new completer without losing it here.
    if (auto done = std::exchange(mTransition, std::nullopt)) done->Report();
}

engine::Completion<> BackCurtainAnimation::show() {
    updateSize();
    // mShowed is true from the start of a closing, so a repeated request does not restart the
    // leaves.
    if (mShowed) return engine::Completion<>::Done();
    mShowed = true;
    Owner().SetActive(true);
    mSeq.Kill();
    // The leaves start from the fully open pose, even if an opening was still under way. With the
    // default 160, the left one starts at x = -160 and the right one at x = 160, both 160 wide.
    placeLeaf(leftRT, -minOpenedSize, minOpenedSize);
    placeLeaf(rightRT, minOpenedSize, minOpenedSize);
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    for (engine::RectTransform* leaf : {leftRT, rightRT}) {
        if (leaf == nullptr) continue;
        // Both tweens start at 0: the leaf reaches its place after 0.2 s and goes on growing until
        // 0.5 s, which is the length of the whole closing. OutBack takes the width a little past
        // mSizeX before it settles.
        mSeq.Insert(0.0f, tweens.AnchorPos(*leaf, {0.0f, 0.0f}, CLOSE_MOVE_SECS));
        mSeq.Insert(0.0f, tweens.Size(*leaf, {mSizeX, leaf->SizeDelta().Y}, CLOSE_GROW_SECS).SetEase(engine::Ease::OutBack));
    }
    mSeq.OnComplete([this] { reportTransition(); });
    return startTransition();
}

engine::Completion<> BackCurtainAnimation::hide() {
    if (!mShowed) return engine::Completion<>::Done();
    mShowed = false;
    mSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    const float outward[2] = {-minOpenedSize, minOpenedSize};
    int side = 0;
    for (engine::RectTransform* leaf : {leftRT, rightRT}) {
        // The index advances before the null check, so a missing left leaf does not shift the
        // right one onto its direction: the right leaf still gets outward[1], which is +160 by
        // default.
        const float x = outward[side++];
        if (leaf == nullptr) continue;
        mSeq.Insert(0.0f, tweens.Size(*leaf, {minOpenedSize, leaf->SizeDelta().Y}, OPEN_SECS).SetEase(engine::Ease::InCubic));
        mSeq.Insert(0.0f, tweens.AnchorPos(*leaf, {x, leaf->AnchoredPosition().Y}, OPEN_SECS).SetEase(engine::Ease::InCubic));
    }
    mSeq.OnComplete([this] {
        // Switched off before the report, so a listener finds the curtain already inactive.
        Owner().SetActive(false);
        reportTransition();
    });
    return startTransition();
}

}  // namespace vellmoor::ui
