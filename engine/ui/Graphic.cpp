/*
 * Finds a graphic's rectangle component and multiplies its colour by the state tint, with the
 * group alpha scaling only the opacity.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return Owner().GetComponent<RectTransform>(); }

Color Graphic::drawColor(float groupAlpha) const {
    return {mColor.R * mStateTint.R, mColor.G * mStateTint.G, mColor.B * mStateTint.B,
            mColor.A * mStateTint.A * groupAlpha};
}

}  // namespace engine
