/*
 * Starts flights by adding a FlyingObject to the source object and passing the arguments on. The
 * two shorter overloads only fill in defaults and end in the longest one, which does the work. The
 * instance slot and container are set up in Awake, and the throws use neither.
 */
#include "src/ui/FlyingObjectsEmitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ui/FlyingObject.h"
#include "src/ui/InstanceSlot.h"

namespace vellmoor::ui {

FlyingObjectsEmitter* FlyingObjectsEmitter::Instance() {
    return InstanceSlot<FlyingObjectsEmitter>::Get();
}

void FlyingObjectsEmitter::Awake() {
    InstanceSlot<FlyingObjectsEmitter>::Set(this);
    container = &GetTransform();
}

void FlyingObjectsEmitter::OnDestroy() { InstanceSlot<FlyingObjectsEmitter>::ClearIf(this); }

void FlyingObjectsEmitter::ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos,
                                   float endScale, float speed, engine::Ease easeType,
                                   std::function<void()> onEndThrow) {
    // The added false is revertMiddlePoint, which keeps the normal choice of side for upward
    // flights.
    ThrowGO(sourceGO, endPos, endScale, speed, easeType, false, std::move(onEndThrow));
}

void FlyingObjectsEmitter::ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos,
                                   float endScale, float speed, engine::Ease easeType,
                                   bool revertMiddlePoint, std::function<void()> onEndThrow) {
    // The defaults are a full-strength bend, offsetPower 1, and no turning.
    ThrowGO(sourceGO, endPos, endScale, speed, easeType, 1.0f, false, revertMiddlePoint,
            std::move(onEndThrow));
}

void FlyingObjectsEmitter::ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos,
                                   float endScale, float speed, engine::Ease easeType,
                                   float offsetPower, bool needRotate, bool revertMiddlePoint,
                                   std::function<void()> onEndThrow) {
    // The source must stay enabled until arrival, since disabling it kills the flight and
    // onEndThrow is then not called. The component removes itself afterwards, so repeated throws
    // of one object do not pile up components.
    sourceGO.AddComponent<FlyingObject>().ThrowGO(endPos, endScale, speed, easeType, offsetPower,
                                                  needRotate, revertMiddlePoint,
                                                  std::move(onEndThrow));
}

}  // namespace vellmoor::ui
