// The entry point of reward flights: attaches a fresh FlyingObject to any object and starts its
// flight. The emitter registers itself as the live instance when created (class-wide, so every
// test starts without one); the throws themselves need no instance.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vellmoor::ui {

class FlyingObjectsEmitter final : public engine::Component {
public:
    /// The live emitter, or nullptr.
    static FlyingObjectsEmitter* Instance();

    static void ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos, float endScale,
                        float speed, engine::Ease easeType, std::function<void()> onEndThrow);
    static void ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos, float endScale,
                        float speed, engine::Ease easeType, bool revertMiddlePoint,
                        std::function<void()> onEndThrow);
    static void ThrowGO(engine::GameObject& sourceGO, engine::Vec3 endPos, float endScale,
                        float speed, engine::Ease easeType, float offsetPower, bool needRotate,
                        bool revertMiddlePoint, std::function<void()> onEndThrow);

    /// The emitter's own transform.
    engine::Transform* container = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vellmoor::ui
