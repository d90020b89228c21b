// The tutorial's pointing arrow. ShowArrow places it at a canvas point (with a layout offset),
// turns it, pops it in to the given scale (a negative component mirrors it) and then bounces
// the arrow image inside it for ever: from 60 units below the arrow's origin up to it and back,
// along the arrow's own axis, so a mirrored or turned arrow bounces the way it points.
// HideArrow pops it out and leaves it inactive.
//
// The arrow turns about the screen's normal only: of the rotation's three angles the third
// (about z) is used.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace engine {
class RectTransform;
}

namespace vellmoor::tutorial {

class TutorArrow final : public engine::Component {
public:
    static constexpr engine::Vec2 IDLE_LOW{0.0f, -60.0f};
    static constexpr float IDLE_SECONDS = 0.5f;

    /// imgRt: the arrow picture's rectangle, a child of the arrow.
    explicit TutorArrow(engine::RectTransform* imgRt) : mImgRt(imgRt) {}

    void Awake() override;
    void OnDisable() override { killAll(); }
    void OnDestroy() override { killAll(); }

    void ShowArrow(engine::Vec2 anchoredPos, engine::Vec2 shiftPos, engine::Vec3 scale, engine::Vec3 rotation,
                   std::function<void()> complete = {});
    void HideArrow(std::function<void()> complete = {});

    engine::RectTransform* ImageRect() const { return mImgRt; }

private:
    void killAll();
    void startIdle();

    engine::RectTransform* mRt = nullptr;
    engine::Sequence mSeq;
    engine::Sequence mIdleSeq;
    engine::RectTransform* mImgRt;
};

}  // namespace vellmoor::tutorial
