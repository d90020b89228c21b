// How big a text comes out when the backend rasterises it: the width of one line and the height
// of a block of lines, in screen pixels at a whole pixel size (the size the backend opens its
// font at). Labels lay themselves out with these, so a label knows before it is drawn whether
// its text fits; the backend that draws the text gives the metrics, so what it draws is what
// was measured. A World without this service draws texts as they come.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;

    /// The width of one line (no line breaks) in the font ("" the default) at pixelSize.
    virtual float LineWidth(std::string_view line, const std::string& font, bool bold, int pixelSize) = 0;
    /// The height of lines lines drawn one under the other, as the backend spaces them.
    virtual float BlockHeight(int lines, const std::string& font, bool bold, int pixelSize) = 0;
};

}  // namespace engine
