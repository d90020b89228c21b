// Text metrics of the SDL renderer's fonts (SDL_ttf, DejaVu Sans regular and bold), measured the
// way the renderer rasterises: a line as one run of glyphs, lines of a block one line skip apart.
// Needs no window, so the headless harness lays labels out exactly as a screenshot draws them.
// Fonts are opened once per size and style, on the thread that measures (the main thread).
#pragma once

#include "engine/render/ITextMetrics.h"

#include <map>
#include <utility>

struct _TTF_Font;

namespace engine {

class SdlTextMetrics final : public ITextMetrics {
public:
    /// Initialises SDL_ttf (reference counted).
    SdlTextMetrics();
    SdlTextMetrics(const SdlTextMetrics&) = delete;
    SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;
    ~SdlTextMetrics() override;

    float LineWidth(std::string_view line, const std::string& font, bool bold, int pixelSize) override;
    float BlockHeight(int lines, const std::string& font, bool bold, int pixelSize) override;

private:
    _TTF_Font* font(bool bold, int size);

    std::map<std::pair<bool, int>, _TTF_Font*> mFonts;
    bool mInited = false;
};

}  // namespace engine
