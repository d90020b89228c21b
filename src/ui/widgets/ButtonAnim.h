// The press feedback of a button: while it is interactable, a press shrinks the target to
// pointerDownSizeScale and the release brings it back, each over 0.05 s. A button that is not
// interactable does not move.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace vellmoor::ui {

class ButtonAnim final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float PRESS_SECS = 0.05f;

    float pointerDownSizeScale = 0.9f;
    /// The object to scale; the component's own object when unset.
    engine::Transform* targetTransform = nullptr;

    void Awake() override;
    void OnDestroy() override { seq.Kill(); }
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

private:
    void scaleTo(float scale);

    engine::Button* targetBtn = nullptr;
    engine::Tween seq;
};

}  // namespace vellmoor::ui
