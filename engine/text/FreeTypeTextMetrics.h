// Text metrics straight from FreeType and HarfBuzz, with no SDL: the headless harness and the
// window fit their labels with these from the first frame without loading SDL's libraries.
//
// They measure what the renderer's rasteriser (SDL_ttf over the same FreeType and HarfBuzz)
// makes of a text, to the pixel: the font opened at the pixel size at 72 dpi with normal
// hinting, a line shaped by HarfBuzz with kerning, its width the span from the leftmost ink or
// pen position to the rightmost, each glyph's ink placed at its whole-pixel pen position; a block
// of lines one line skip apart, the first at least the font's height. Fonts (FontFiles) are
// opened the first time a size and style is measured, on the thread that measures (the main
// thread), each size as its own face over one read-only mapping of its file, and glyphs' ink
// boxes are kept once read.
#pragma once

#include "engine/render/ITextMetrics.h"

#include <map>
#include <memory>
#include <utility>

namespace engine {

class MappedFile;

class FreeTypeTextMetrics final : public ITextMetrics {
public:
    FreeTypeTextMetrics();
    FreeTypeTextMetrics(const FreeTypeTextMetrics&) = delete;
    FreeTypeTextMetrics& operator=(const FreeTypeTextMetrics&) = delete;
    ~FreeTypeTextMetrics() override;

    float LineWidth(std::string_view line, const std::string& font, bool bold, int pixelSize) override;
    float BlockHeight(int lines, const std::string& font, bool bold, int pixelSize) override;

private:
    class Face;

    /// Nothing when the font cannot be opened (logged once per size and style).
    Face* face(bool bold, int pixelSize);

    struct Library;
    std::unique_ptr<Library> mLibrary;
    /// The font files by weight (bold or not), mapped while any face reads them.
    std::map<bool, std::unique_ptr<MappedFile>> mFiles;
    std::map<std::pair<bool, int>, std::unique_ptr<Face>> mFaces;
};

}  // namespace engine
