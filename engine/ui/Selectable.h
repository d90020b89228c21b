// Base of the UI controls a player presses: an interactable flag, a target graphic and a colour
// tint transition that shows the state (normal, pressed, disabled) on it.
//
// A selectable can be used when its own flag is set, it is active and enabled, and every canvas
// group above it is interactable. The tint follows the state every frame (LateUpdate), so a
// change of a group shows without a call. The target graphic defaults to the Graphic on the
// same object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Math.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock final {
        Color Normal = Color::White();
        Color Pressed = Color::FromHex(0xC8C8C8);
        Color Disabled = Color::FromHex(0xC8C8C8, 0.5f);
    };

    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    /// Own flag, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
    /// Whether a pointer is held down on it.
    bool IsPressed() const { return mPressed; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { mTarget = graphic; }
    const ColorBlock& Colors() const { return mColors; }
    void SetColors(const ColorBlock& colors) { mColors = colors; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void applyTint() const;

    ColorBlock mColors;
    ComponentRef<Graphic> mTarget;
    bool mInteractable = true;
    bool mPressed = false;
};

}  // namespace engine
