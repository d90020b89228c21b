#include "engine/ui/Text.h"

#include "engine/render/DrawListWriter.h"

namespace engine {

void Text::Populate(DrawListWriter& out, const Affine2& localToScreen, const Rect& rect, float groupAlpha) const {
    if (mText.empty()) return;
    DrawText text;
    // The label's vertical scale on screen decides its pixel size (canvas scale × object scale).
    text.FontSize = mFontSize * localToScreen.ApplyVector({0.0f, 1.0f}).Length();
    text.Tint = drawColor(groupAlpha);
    text.Alignment = mAlignment;
    text.Bold = mBold;
    text.Wrap = mWrap;
    text.Area = localToScreen.MapBounds(rect);
    if (mShadowColor.A > 0.0f) {
        DrawText shadow = text;
        shadow.Tint = {mShadowColor.R, mShadowColor.G, mShadowColor.B, mShadowColor.A * text.Tint.A};
        const Vec2 shift = localToScreen.ApplyVector(mShadowOffset);
        shadow.Area.X += shift.X;
        shadow.Area.Y += shift.Y;
        out.Text(mText, mFont, shadow);
    }
    out.Text(mText, mFont, text);
}

}  // namespace engine
