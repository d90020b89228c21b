// The tapping hand of the first level: while the scene's tutorial item is set it sits on the
// item's centre, seen through the scene camera, every frame (so it stays on the item while the
// player pans and zooms), and loops a tap: press in, the finger tilts down, a ring grows and
// fades from the finger tip, and everything springs back. All eases are linear.
//
// The finger's tilt is a turn about the screen's horizontal axis; drawn flat, it foreshortens
// the finger (its height scales by the cosine of the tilt). When the tutorial item is cleared
// (the player found it) the hand hides itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "src/gameplay/ITutorHand.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace vellmoor::tutorial {

class TutorHand final : public engine::Component, public gameplay::ITutorHand {
public:
    static constexpr float FINGER_TILT_DEGREES = 55.0f;

    struct Parts final {
        engine::RectTransform* HandRT = nullptr;
        engine::RectTransform* CircleRT = nullptr;
        engine::Image* CircleImg = nullptr;
        engine::RectTransform* FingerRT = nullptr;
    };

    explicit TutorHand(Parts parts) : mParts(parts) {}

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { mSeq.Kill(); }
    void OnDestroy() override { mSeq.Kill(); }

    void ShowAnim() override;
    void Hide() override;

    float FingerTilt() const { return mFingerTilt; }

private:
    void updatePos();
    void setFingerTilt(float degrees);
    void resetRing();

    Parts mParts;
    engine::RectTransform* mRT = nullptr;
    float mFingerTilt = 0.0f;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::tutorial
