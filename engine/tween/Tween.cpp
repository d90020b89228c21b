/*
 * Writes the tween-only settings into the pool slot behind a handle, looking the slot up on each
 * call, so that on an ended tween a setter changes nothing and still returns the handle for
 * chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

#include <cmath>

namespace engine {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* slot = this->slot()) {
        slot->Curve = ease;
        slot->Overshoot = std::isfinite(overshoot) ? overshoot : DEFAULT_OVERSHOOT;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative, infinite or NaN delay is stored as 0.
    if (auto* slot = this->slot()) slot->Delay = TweenManager::finiteNonNegative(seconds);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* slot = this->slot()) slot->Relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const GameObject& target) {
    if (auto* slot = this->slot()) mManager->bindTarget(*slot, target);
    return *this;
}

}  // namespace engine
