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
    out.Text(mText, mFont, text);
}

}  // namespace engine
