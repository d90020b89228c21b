/*
 * Turns a target size in pixels into the canvas scale, from a fixed factor or a logarithmic blend
 * of the two side ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    mMode = ScaleMode::ScaleWithScreenSize;
    if (resolution.X > 0.0f && resolution.Y > 0.0f) mReference = resolution;
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (factor > 0.0f) mConstant = factor;
}

float CanvasScaler::ScaleFactorFor(Vec2 target) const {
    if (mMode == ScaleMode::ConstantPixelSize) return mConstant;
    if (target.X <= 0.0f || target.Y <= 0.0f) return 1.0f;
    // With match 0.5, twice the reference width at the same height gives logs 1 and 0, hence
    // 2^0.5, about 1.41.
    const float logWidth = std::log2(target.X / mReference.X);
    const float logHeight = std::log2(target.Y / mReference.Y);
    return std::exp2(Lerp(logWidth, logHeight, mMatch));
}

}  // namespace engine
