#include "engine/ui/Text.h"

#include "engine/core/World.h"
#include "engine/render/DrawListWriter.h"
#include "engine/render/ITextMetrics.h"

namespace engine {

Text::Placement Text::Place(const Affine2& localToScreen, const Rect& rect) const {
    Placement placement;
    // The label's vertical scale on screen decides its pixel size (canvas scale × object scale).
    placement.PixelSize = mFontSize * localToScreen.ApplyVector({0.0f, 1.0f}).Length();
    placement.Area = localToScreen.MapBounds(rect);
    // Under half a pixel (a window scaled to nothing while it opens or closes) there is no text
    // to draw: rounding it up to a pixel would leave specks.
    if (placement.PixelSize < 0.5f) return Placement{{}, 0.0f, placement.Area, std::nullopt};
    placement.Content = mText;
    if (mText.empty() || !GetWorld().HasService<ITextMetrics>()) return placement;
    const Vec2 box{placement.Area.Width, placement.Area.Height};
    if (!mFit || mFitPixelSize != placement.PixelSize || mFitBox.X != box.X || mFitBox.Y != box.Y) {
        mFit = TextFitter::Fit(GetWorld().Service<ITextMetrics>(),
                               {mText, mFont, mBold, mWrap, placement.PixelSize, box});
        mFitPixelSize = placement.PixelSize;
        mFitBox = box;
    }
    placement.Content = mFit->Content;
    placement.PixelSize = mFit->PixelSize;
    placement.Fits = mFit->Fits;
    return placement;
}

void Text::Populate(DrawListWriter& out, const Affine2& localToScreen, const Rect& rect, float groupAlpha) const {
    const Placement placement = Place(localToScreen, rect);
    if (placement.Content.empty()) return;
    DrawText text;
    text.FontSize = placement.PixelSize;
    text.Tint = drawColor(groupAlpha);
    text.Alignment = mAlignment;
    text.Bold = mBold;
    // A fitted label carries its lines: the backend breaks it nowhere else.
    text.Wrap = mWrap && !placement.Fits.has_value();
    text.Area = placement.Area;
    if (mShadowColor.A > 0.0f) {
        DrawText shadow = text;
        shadow.Tint = {mShadowColor.R, mShadowColor.G, mShadowColor.B, mShadowColor.A * text.Tint.A};
        const Vec2 shift = localToScreen.ApplyVector(mShadowOffset);
        shadow.Area.X += shift.X;
        shadow.Area.Y += shift.Y;
        out.Text(placement.Content, mFont, shadow);
    }
    out.Text(placement.Content, mFont, text);
}

}  // namespace engine
