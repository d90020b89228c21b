// How a canvas scales with the screen. With a constant pixel size the scale is a fixed factor.
// Scaling with the screen size compares the screen with a reference resolution and blends the
// width and height ratios logarithmically by the match value (0: follow the width, 1: follow the
// height), so a layout made for the reference keeps its proportions on other aspects.
// The canvas on the same object reads the factor; on other objects the scaler has no effect.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode GetScaleMode() const { return mMode; }
    void SetScaleMode(ScaleMode mode) { mMode = mode; }
    Vec2 ReferenceResolution() const { return mReference; }
    /// Also switches to scaling with the screen size. Non-positive sides are refused (kept).
    void SetReferenceResolution(Vec2 resolution);
    float MatchWidthOrHeight() const { return mMatch; }
    void SetMatchWidthOrHeight(float match) { mMatch = Clamp01(match); }
    /// The factor of the constant-pixel-size mode (positive).
    float ConstantScaleFactor() const { return mConstant; }
    void SetConstantScaleFactor(float factor);

    /// Screen pixels per canvas unit for a target of that size in pixels.
    float ScaleFactorFor(Vec2 targetPixels) const;

private:
    ScaleMode mMode = ScaleMode::ScaleWithScreenSize;
    Vec2 mReference{1920.0f, 1080.0f};
    float mMatch = 0.0f;
    float mConstant = 1.0f;
};

}  // namespace engine
