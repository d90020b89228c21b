/*
 * Animates a reward icon and the copies that fly from it to a target. One sequence, mSeq, drives
 * the icon and times the launches; each public animation kills the previous sequence before
 * building its own. Both fly animations hand their copies to throwCopies, which differs only in
 * where a copy comes from: made at launch for the plain flight, made up front for the burst. The
 * flights themselves run in FlyingObjectsEmitter, outside mSeq.
 */
#include "src/ui/RewardCoinImg.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/FlyingObjectsEmitter.h"

namespace vellmoor::ui {

void RewardCoinImg::Awake() {
    mRt = Owner().GetComponent<engine::RectTransform>();
    mImage = Owner().GetComponent<engine::Image>();
}

void RewardCoinImg::OnDisable() { mSeq.Kill(); }

void RewardCoinImg::OnDestroy() { mSeq.Kill(); }

void RewardCoinImg::remember() {
    // Only the first call reads the icon. Later it may be lowered or transparent in the middle of
    // an animation, and reading it then would make that its resting state.
    if (mRemembered) return;
    mRemembered = true;
    // A widget's Init may reset the coin before the coin's own Awake: its resting place is read
    // here all the same, not left at the origin.
    if (mRt == nullptr || mImage == nullptr) Awake();
    if (mRt != nullptr) mDefAnchoredPos = mRt->AnchoredPosition();
    if (mImage != nullptr) mDefColor = mImage->GetColor();
}

void RewardCoinImg::setAlpha(float alpha) {
    if (mImage != nullptr) mImage->SetAlpha(alpha);
}

void RewardCoinImg::ResetCoin() {
    remember();
    Owner().SetActive(true);
    if (mRt != nullptr) mRt->SetAnchoredPosition(mDefAnchoredPos);
    if (mImage != nullptr) mImage->SetColor(mDefColor);
}

void RewardCoinImg::ShowAnim(std::function<void()> complete) {
    ResetCoin();
    mSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    // Starts from nothing in x and y, so the OutBack ease can overshoot full size a little before
    // settling at 1.
    GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Append(tweens.Scale(GetTransform(), 1.0f, POP_SECS).SetEase(engine::Ease::OutBack));
    if (complete) mSeq.OnComplete(std::move(complete));
}

engine::GameObject& RewardCoinImg::makeCopy(engine::GameObject& parent, float scale) {
    engine::GameObject& copy = GetWorld().CreateObject(Owner().Name() + "_copy", &parent);
    auto& rt = copy.AddComponent<engine::RectTransform>();
    // The copy takes the icon's actual size, because its own anchors and parent may differ from
    // the icon's.
    if (mRt != nullptr) rt.SetSizeDelta(mRt->Size());
    if (mImage != nullptr) {
        auto& image = copy.AddComponent<engine::Image>();
        image.SetSprite(mImage->GetSprite());
        image.SetColor(mImage->GetColor());
        image.SetRaycastTarget(false);
    }
    // The world position lays the copy over the icon whatever parent it has; the local z is then
    // zeroed to keep it in the parent's plane.
    copy.GetTransform().SetPosition(GetTransform().Position());
    const engine::Vec3 local = copy.GetTransform().LocalPosition();
    copy.GetTransform().SetLocalPosition({local.X, local.Y, 0.0f});
    copy.GetTransform().SetLocalScale({scale, scale, 1.0f});
    return copy;
}

// Needs mSeq to exist already, since the launches are inserted into it at absolute times.
void RewardCoinImg::throwCopies(std::function<engine::GameObject&(int)> copyAt, engine::Vec3 target,
                                float scale, engine::Ease ease, float firstDelay,
                                std::function<void()> complete) {
    // Shared by the launch and arrival callbacks, which run long after this method has returned.
    auto copies = std::make_shared<std::vector<engine::GameObject*>>();
    engine::World* world = &GetWorld();
    for (int i = 0; i < COPIES; ++i) {
        mSeq.InsertCallback(firstDelay + static_cast<float>(i) * LAUNCH_GAP_SECS, [=, this] {
            engine::GameObject& copy = copyAt(i);
            copies->push_back(&copy);
            // Hidden only after copyAt has run, because a copy made at launch takes the icon's
            // colour, alpha included.
            if (i == COPIES - 1) setAlpha(0.0f);
            FlyingObjectsEmitter::ThrowGO(copy, target, scale, FLIGHT_SECS, ease, [=, &copy] {
                copy.SetActive(false);
                // An arrived copy is only switched off; the one that finds all five launched and
                // none active cleans up. With 0.1 s gaps and 0.5 s flights the fifth leaves 0.4 s
                // after the first, before any lands; the size test keeps the cleanup waiting for
                // it if those times change.
                if (static_cast<int>(copies->size()) < COPIES ||
                    std::any_of(copies->begin(), copies->end(),
                                [](engine::GameObject* c) { return c->ActiveSelf(); })) {
                    return;
                }
                for (engine::GameObject* c : *copies) world->Destroy(*c);
                if (complete) complete();
            });
        });
    }
}

void RewardCoinImg::StartFlyAnim(bool resetOnComplete, engine::GameObject& parent,
                                 engine::Vec3 endWorldPos, std::function<void()> complete) {
    remember();
    mSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    if (mRt != nullptr) {
        const engine::Vec2 at = mRt->AnchoredPosition();
        mSeq.Append(
            tweens.AnchorPos(*mRt, {at.X, at.Y - DROP}, DROP_SECS).SetEase(engine::Ease::OutSine));
    }
    engine::GameObject* parentObject = &parent;
    // Copies are made at launch, so they start from the lowered icon. They leave at 0.2, 0.3, 0.4,
    // 0.5 and 0.6 s, and the last lands at 1.1 s, which is FLY_SECS.
    throwCopies(
        [this, parentObject](int) -> engine::GameObject& { return makeCopy(*parentObject, 1.0f); },
        endWorldPos, endScale, engine::Ease::OutSine, DROP_SECS,
        [this, resetOnComplete, complete] {
            if (resetOnComplete) StartTask(resetNextFrame());
            if (complete) complete();
        });
}

engine::Task RewardCoinImg::resetNextFrame() {
    // The wait lets complete run while the icon is still hidden.
    co_await engine::NextFrame{};
    ResetCoin();
}

void RewardCoinImg::Start5StarsFlyAnim(engine::GameObject& parent, engine::Vec3 endWorldPos,
                                       float endScale_, std::function<void()> showComplete,
                                       std::function<void()> flyComplete) {
    remember();
    mSeq.Kill();
    auto& tweens = GetWorld().Tweens();
    std::vector<engine::GameObject*> copies;
    // The centre copy takes over at the icon's current scale, while the four corner copies grow
    // from zero.
    copies.push_back(&makeCopy(parent, GetTransform().LocalScale().X));
    for (int i = 1; i < COPIES; ++i) copies.push_back(&makeCopy(parent, 0.0f));
    const engine::Vec2 size = mRt != nullptr ? mRt->Size() : engine::Vec2{};
    // An icon 100 units wide sends its corner copies 75 units to each side.
    const engine::Vec2 offset{size.X * BURST_SPREAD, size.Y * BURST_SPREAD};
    const std::array<engine::Vec2, 4> corners{
        engine::Vec2{-offset.X, offset.Y}, engine::Vec2{offset.X, offset.Y},
        engine::Vec2{-offset.X, -offset.Y}, engine::Vec2{offset.X, -offset.Y}};
    mSeq = tweens.CreateSequence();
    mSeq.SetOwner(*this);
    mSeq.Insert(
        0.0f,
        tweens.Scale(copies[0]->GetTransform(), 1.0f, BURST_SECS).SetEase(engine::Ease::OutBack));
    for (int i = 1; i < COPIES; ++i) {
        engine::Transform& tr = copies[i]->GetTransform();
        const engine::Vec3 from = tr.LocalPosition();
        const engine::Vec2 by = corners[i - 1];
        mSeq.Insert(0.0f, tweens.LocalMove(tr, {from.X + by.X, from.Y + by.Y, from.Z}, BURST_SECS));
        // The corners move from 0 to 0.25 s but grow from 0.1 to 0.35 s, which makes the burst
        // 0.35 s long.
        mSeq.Insert(LAUNCH_GAP_SECS,
                    tweens.Scale(tr, 1.0f, BURST_SECS).SetEase(engine::Ease::OutBack));
    }
    // Thrown upper-left, upper-right, centre, lower-left, lower-right, after the burst.
    const std::array<engine::GameObject*, COPIES> order{copies[1], copies[2], copies[0], copies[3],
                                                        copies[4]};
    // Appended at the end of the burst, when the full-sized centre copy covers the icon and can
    // replace it.
    mSeq.AppendCallback([this, showComplete = std::move(showComplete)] {
        setAlpha(0.0f);
        if (showComplete) showComplete();
    });
    // Duration() is read before any launch is inserted: 0.35 + 0.1 puts the first throw at 0.45 s
    // and the fifth at 0.85 s, landing at 1.35 s.
    throwCopies(
        [order](int i) -> engine::GameObject& { return *order[static_cast<std::size_t>(i)]; },
        endWorldPos, endScale_, engine::Ease::InSine, mSeq.Duration() + LAUNCH_GAP_SECS,
        std::move(flyComplete));
}

}  // namespace vellmoor::ui
