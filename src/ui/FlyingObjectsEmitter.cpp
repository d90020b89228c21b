#include "src/ui/FlyingObjectsEmitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/ui/FlyingObject.h"

namespace vellmoor::ui {

namespace {

struct EmitterSlot final {
    FlyingObjectsEmitter* Live = nullptr;
};

EmitterSlot& slot() { return engine::World::Current().Static<EmitterSlot>(); }

}  // namespace

FlyingObjectsEmitter* FlyingObjectsEmitter::Instance() { return slot().Live; }

void FlyingObjectsEmitter::Awake() {
    slot().Live = this;
    container = &GetTransform();
}

void FlyingObjectsEmitter::OnDestroy() {
    if (slot().Live == this) slot().Live = nullptr;
}

void FlyingObjectsEmitter::ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos,
                                   float endScale, float speed, engine::Ease easeType,
                                   std::function<void()> onEndThrow) {
    ThrowGO(sourceGO, endPos, endScale, speed, easeType, false, std::move(onEndThrow));
}

void FlyingObjectsEmitter::ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos,
                                   float endScale, float speed, engine::Ease easeType,
                                   bool revertMiddlePoint, std::function<void()> onEndThrow) {
    ThrowGO(sourceGO, endPos, endScale, speed, easeType, 1.0f, false, revertMiddlePoint,
            std::move(onEndThrow));
}

void FlyingObjectsEmitter::ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos,
                                   float endScale, float speed, engine::Ease easeType,
                                   float offsetPower, bool needRotate, bool revertMiddlePoint,
                                   std::function<void()> onEndThrow) {
    sourceGO.AddComponent<FlyingObject>().ThrowGO(endPos, endScale, speed, easeType, offsetPower,
                                                  needRotate, revertMiddlePoint,
                                                  std::move(onEndThrow));
}

}  // namespace vellmoor::ui
