// One flight of the object it is attached to: a short curve from where the object is to a
// target, bending to one side of the straight line so that the arc stays on screen.
//
// The bend: v runs from the midpoint M of start and end towards the start, times offsetPower;
// two candidates are v turned about 116.6° either way around M. The direction of travel picks
// one (revertMiddlePoint flips the choice when the flight goes up); when the main camera does
// not see the preferred one (or there is no main camera) the other is taken unchecked. The
// path's control point lies halfway between M and the chosen candidate, at the start's depth.
// Path and scale share the duration and the ease; needRotate adds two full turns.
//
// On arrival onEndThrow runs and the component removes itself; the object stays with its
// caller. Disabling or destroying the object kills the flight and onEndThrow never runs.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace vellmoor::ui {

class FlyingObject final : public engine::Component {
public:
    static constexpr float BEND_COS = -0.4480736256f;
    static constexpr float BEND_SIN = 0.8939966559f;
    static constexpr int PATH_RESOLUTION = 5;
    static constexpr float TURN_DEGREES = 720.0f;

    /// The two bend candidates of a flight from start to end.
    static void BendCandidates(engine::Vec2 start, engine::Vec2 end, float offsetPower,
                               engine::Vec2& p1, engine::Vec2& p2);
    /// The candidate the direction of travel prefers: true for the first.
    static bool PrefersFirst(engine::Vec2 start, engine::Vec2 end, bool revertMiddlePoint);

    /// speed is the duration of the flight in seconds.
    void ThrowGO(engine::Vec3 endPos, float endScale, float speed, engine::Ease easeType,
                 float offsetPower, bool needRotate, bool revertMiddlePoint,
                 std::function<void()> onEndThrow);

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence mSeq;
};

}  // namespace vellmoor::ui
