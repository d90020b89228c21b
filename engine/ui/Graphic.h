// Base of the UI elements that draw: a colour (with the alpha the fade tweens animate), a
// material, and whether it catches pointers (a raycast target).
//
// A graphic needs a RectTransform on its object; without one it draws nothing and catches
// nothing. What it draws is its colour times the state tint a selectable gives it times the
// alpha of the canvas groups above it. Pointers are caught by active, enabled raycast targets
// inside their rectangle, even fully transparent ones, unless a canvas group lets them through.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class DrawListWriter;
class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.A; }
    void SetAlpha(float alpha) { mColor.A = alpha; }
    bool RaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool target) { mRaycastTarget = target; }

    /// The material given to this graphic, or nullptr for the default one.
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

    /// The multiplier a selectable sets for its state (normal, pressed, disabled).
    Color StateTint() const { return mStateTint; }
    void SetStateTint(Color tint) { mStateTint = tint; }

    RectTransform* GetRectTransform() const;

    /// Appends what the graphic draws: rect is its rectangle in local space, localToScreen maps
    /// that space to the screen and groupAlpha is the product of the canvas groups' alphas.
    virtual void Populate(DrawListWriter& out, const Affine2& localToScreen, const Rect& rect,
                          float groupAlpha) const = 0;

protected:
    /// Colour × state tint × group alpha.
    Color drawColor(float groupAlpha) const;
    const Material* drawMaterial() const { return mMaterial.get(); }

private:
    Color mColor = Color::White();
    Color mStateTint = Color::White();
    std::shared_ptr<Material> mMaterial;
    bool mRaycastTarget = true;
};

}  // namespace engine
