// A UI image: a sprite (or, without one, a flat colour) stretched over its rectangle.
//
// Filled images draw only part of the rectangle, the fill amount (0..1) of it:
//  - horizontal: a band growing from the left (origin 0) or the right (origin 1);
//  - vertical: a band growing from the bottom (origin 0) or the top (origin 1);
//  - radial 360: a pie growing around the centre from the bottom (origin 0), right (1), top (2)
//    or left (3), clockwise or counter-clockwise.
// The texture is cut with the shape, so a partly filled image shows that part of the picture.
// Preserve aspect fits the sprite into the rectangle without distortion, placed by the pivot.
//
// Sliced images keep their sprite's borders (in sprite pixels, times the border scale in the
// rectangle's units) at their size however far the rectangle stretches: the corners are drawn as
// they are, the edges stretch along one axis and the centre along both, so a panel or a button
// keeps its rounded corners. A rectangle smaller than both borders of an axis shrinks them in
// proportion. Each of the nine parts is one rectangular quad, which a backend can draw as a
// plain copy of the texture's part.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <memory>

namespace engine {

class Image final : public Graphic {
public:
    enum class ImageType { Simple, Filled, Sliced };
    /// Widths of a sliced sprite's borders in sprite pixels.
    struct Border final {
        float Left = 0.0f;
        float Bottom = 0.0f;
        float Right = 0.0f;
        float Top = 0.0f;
    };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }
    ImageType Type() const { return mType; }
    void SetType(ImageType type) { mType = type; }
    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod method) { mFillMethod = method; }
    /// 0..1; clamped.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { mFillAmount = Clamp01(amount); }
    int FillOrigin() const { return mFillOrigin; }
    /// Clamped to the method's origins (0..1, or 0..3 for radial).
    void SetFillOrigin(int origin) { mFillOrigin = Clamp(origin, 0, 3); }
    bool FillClockwise() const { return mClockwise; }
    void SetFillClockwise(bool clockwise) { mClockwise = clockwise; }
    /// The borders a sliced image keeps; negative widths count as 0.
    Border SliceBorder() const { return mBorder; }
    void SetSliceBorder(Border border);
    /// Rectangle units per sprite pixel of the borders (0.5 draws a 40-pixel corner 20 units wide).
    float BorderScale() const { return mBorderScale; }
    void SetBorderScale(float scale) { mBorderScale = std::max(0.0f, scale); }
    bool PreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool preserve) { mPreserveAspect = preserve; }

    /// Sets the rectangle's size delta to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();
    /// The part of the rectangle the image covers, in its local space (preserve aspect applied).
    Rect DrawRect() const;

    void Populate(DrawListWriter& out, const Affine2& localToScreen, const Rect& rect,
                  float groupAlpha) const override;

private:
    Rect drawRectWithin(Rect rect) const;
    void populateSliced(DrawListWriter& out, const Affine2& localToScreen, const Rect& rect, Color color) const;

    std::shared_ptr<const Sprite> mSprite;
    ImageType mType = ImageType::Simple;
    FillMethod mFillMethod = FillMethod::Radial360;
    float mFillAmount = 1.0f;
    int mFillOrigin = 0;
    bool mClockwise = true;
    bool mPreserveAspect = false;
    Border mBorder;
    float mBorderScale = 1.0f;
};

}  // namespace engine
