// The pop that the tutorial's arrow, label and continue button share: in, from scale 0 to the
// target scale over 0.3 s with a back-out ease; out, to scale 0 over 0.2 s with a sine ease-in,
// then the callback and the object deactivated. Each returns the sequence for its owner to keep
// (and kill when a new request comes, or when it is disabled or destroyed).
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace engine {
class Component;
}

namespace vellmoor::tutorial::tutorpop {

inline constexpr float SHOW_SECONDS = 0.3f;
inline constexpr float HIDE_SECONDS = 0.2f;

/// Activates the owner's object, sets its scale to 0 and grows it to scale.
engine::Sequence PopIn(engine::Component& owner, engine::Vec3 scale, std::function<void()> complete);
/// Shrinks the owner's object to 0, calls complete, then deactivates the object.
engine::Sequence PopOut(engine::Component& owner, std::function<void()> complete);

}  // namespace vellmoor::tutorial::tutorpop
