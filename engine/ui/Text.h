// A UI text label: a string drawn by the backend inside its rectangle, with a font size in
// canvas units, a colour whose alpha the fade tweens animate, an alignment, bold and wrapping.
// Unlike images, a label is no raycast target unless made one: text over the scene lets taps
// through.
//
// Where the World has text metrics (the backend's), a label fits its text into its rectangle on
// the screen before it is drawn: lines break between words, never inside one, and a text still
// too big is drawn smaller (TextFitter); the draw list then carries the laid-out lines and the
// size chosen, and the backend draws those lines as they are, wrapping none of them again. The
// fit is kept until the text, its style or its size on the screen changes.
// Without metrics the draw list carries the label as it is and the backend wraps it.
// A label under half a pixel high on the screen (its window scaled to nothing while it opens or
// closes) draws nothing, with or without metrics.
// A label can carry a drop shadow: the same text drawn first in the shadow colour, moved by the
// offset (canvas units, y up), its alpha multiplied by the label's so that fades take it along.
#pragma once

#include "engine/render/TextAlignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextFitter.h"

#include <optional>
#include <string>

namespace engine {

class Text final : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return mText; }
    void SetText(std::string text) {
        if (text != mText) mFit.reset();
        mText = std::move(text);
    }
    float FontSize() const { return mFontSize; }
    /// Sizes below one unit are raised to one.
    void SetFontSize(float size) { mFontSize = size < 1.0f ? 1.0f : size; }
    const std::string& Font() const { return mFont; }
    /// A font name the backend knows; empty for the default font.
    void SetFont(std::string font) {
        mFont = std::move(font);
        mFit.reset();
    }
    TextAlignment Alignment() const { return mAlignment; }
    void SetAlignment(TextAlignment alignment) { mAlignment = alignment; }
    bool Bold() const { return mBold; }
    void SetBold(bool bold) {
        mBold = bold;
        mFit.reset();
    }
    bool Wrap() const { return mWrap; }
    void SetWrap(bool wrap) {
        mWrap = wrap;
        mFit.reset();
    }
    Color ShadowColor() const { return mShadowColor; }
    Vec2 ShadowOffset() const { return mShadowOffset; }
    /// A fully transparent colour (the default) draws no shadow.
    void SetShadow(Color color, Vec2 offset) {
        mShadowColor = color;
        mShadowOffset = offset;
    }

    /// The label as drawn in rect under localToScreen (what Populate draws).
    struct Placement final {
        std::string_view Content;  // with the line breaks of the fit; empty when nothing is drawn
        float PixelSize = 0.0f;
        Rect Area;                 // screen pixels
        std::optional<bool> Fits;  // none without text metrics
    };
    Placement Place(const Affine2& localToScreen, const Rect& rect) const;

    void Populate(DrawListWriter& out, const Affine2& localToScreen, const Rect& rect,
                  float groupAlpha) const override;

private:
    std::string mText;
    std::string mFont;
    float mFontSize = 28.0f;
    TextAlignment mAlignment = TextAlignment::MiddleCenter;
    bool mBold = false;
    bool mWrap = true;
    Color mShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 mShadowOffset;
    // The last fit and the screen size it was made for.
    mutable std::optional<TextFitter::Result> mFit;
    mutable float mFitPixelSize = 0.0f;
    mutable Vec2 mFitBox;
};

}  // namespace engine
