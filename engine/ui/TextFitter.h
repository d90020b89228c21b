// Fits a label's text into its box: it breaks lines between words only (at spaces; line breaks
// in the text are kept), and where the text is still too wide or too tall at the label's size it
// tries each smaller whole pixel size down to MIN_SCALE of it. A word is never broken: a word
// wider than the box at every allowed size leaves the text not fitting, laid out at the
// smallest size, and the caller reports it. Without wrapping, only the text's own line breaks
// separate lines.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

class ITextMetrics;

class TextFitter final {
public:
    /// The smallest size a label shrinks to, as a fraction of its own.
    static constexpr float MIN_SCALE = 0.5f;

    struct Result final {
        std::string Content;     // the text with the chosen line breaks
        float PixelSize = 0.0f;  // a whole pixel size
        bool Fits = false;
        bool operator==(const Result&) const = default;
    };

    struct Request final {
        std::string_view Text;
        std::string_view Font;
        bool Bold = false;
        bool Wrap = true;
        float PixelSize = 0.0f;  // the label's own size on the screen
        Vec2 Box;                // screen pixels
    };

    TextFitter() = delete;

    static Result Fit(ITextMetrics& metrics, const Request& request);
};

}  // namespace engine
