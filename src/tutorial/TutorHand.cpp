/*
 * Keeps the hand over the tutorial item and plays a looping tap on it. ShowAnim activates the
 * object, resets finger and ring and builds the loop; LateUpdate then follows the item each frame,
 * apart from the tweens, which change only scale, tilt and alpha. Once the item is gone, Hide
 * kills the loop and deactivates the object, and ShowAnim is needed to bring it back.
 */
#include "src/tutorial/TutorHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/tutorial/TutorPlacement.h"

#include <cmath>
#include <numbers>

namespace vellmoor::tutorial {

void TutorHand::Awake() { mRT = Owner().GetComponent<engine::RectTransform>(); }

void TutorHand::LateUpdate() {
    if (gameplay::HOGameSceneManager::TutorialItem() == nullptr) {
        Hide();
        return;
    }
    updatePos();
}

void TutorHand::updatePos() {
    auto* item = gameplay::HOGameSceneManager::TutorialItem();
    auto* camera = gameplay::HOGameSceneManager::HogCamera();
    if (item == nullptr || camera == nullptr || mRT == nullptr) return;
    // World to screen pixels, then to the parent's space, where the hand can be placed.
    const auto screen = camera->WorldToScreenPoint(item->CenteredWorldPos());
    tutorplacement::PlaceAtParentLocal(*mRT, tutorplacement::ScreenToParentLocal(*mRT, {screen.X, screen.Y}));
}

void TutorHand::setFingerTilt(float degrees) {
    mFingerTilt = degrees;
    if (mParts.FingerRT == nullptr) return;
    auto& finger = mParts.FingerRT->GetTransform();
    auto scale = finger.LocalScale();
    // The cosine takes radians, hence the conversion: 0 degrees gives full height, 55 degrees
    // about 0.57 of it.
    scale.Y = std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
    finger.SetLocalScale(scale);
}

void TutorHand::resetRing() {
    if (mParts.CircleRT != nullptr) {
        mParts.CircleRT->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        mParts.CircleRT->Owner().SetActive(false);
    }
    if (mParts.CircleImg != nullptr) mParts.CircleImg->SetAlpha(1.0f);
}

void TutorHand::ShowAnim() {
    mSeq.Kill();
    Owner().SetActive(true);
    updatePos();
    // A killed loop may have stopped anywhere in the tap, so tilt and ring go back to their
    // starting state.
    setFingerTilt(0.0f);
    resetRing();

    auto& tweens = GetWorld().Tweens();
    mSeq = tweens.CreateSequence();
    auto tilt = [this](float to, float seconds) {
        return GetWorld().Tweens().To([this] { return mFingerTilt; }, [this](float d) { setFingerTilt(d); }, to,
                                      seconds);
    };
    // Without a separate hand picture the whole object is scaled.
    auto* hand = mParts.HandRT != nullptr ? &mParts.HandRT->GetTransform() : &GetTransform();
    mSeq.Append(tweens.Scale(*hand, 1.05f, 0.3f));
    mSeq.Append(tweens.Scale(*hand, 0.9f, 0.2f));
    mSeq.Join(tilt(FINGER_TILT_DEGREES, 0.2f));
    mSeq.AppendCallback([this] {
        if (mParts.CircleRT != nullptr) mParts.CircleRT->Owner().SetActive(true);
    });
    if (mParts.CircleRT != nullptr) mSeq.Append(tweens.Scale(mParts.CircleRT->GetTransform(), 1.5f, 0.8f));
    else mSeq.AppendInterval(0.8f);
    constexpr float ringStart = 0.5f;  // after the press in (0.3 s) and the press down (0.2 s)
    // Insert uses absolute times, so these run beside the ring's growth: the fade from 0.5 to 1.3
    // s, the finger and hand returning from 0.5 to 0.8 s. Changing the press durations means
    // changing ringStart too.
    if (mParts.CircleImg != nullptr) mSeq.Insert(ringStart, tweens.Fade(*mParts.CircleImg, 0.0f, 0.8f));
    mSeq.Insert(ringStart, tilt(0.0f, 0.3f));
    mSeq.Insert(ringStart, tweens.Scale(*hand, 1.0f, 0.3f));
    // Runs at 1.3 s, hiding the faded ring and restoring its size and alpha so the next round
    // starts alike.
    mSeq.AppendCallback([this] { resetRing(); });
    mSeq.SetLoops(-1);
    mSeq.SetOwner(*this);
}

void TutorHand::Hide() {
    mSeq.Kill();
    Owner().SetActive(false);
}

}  // namespace vellmoor::tutorial
