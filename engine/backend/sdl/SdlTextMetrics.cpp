/*
 * Measures text with fonts that font opens and keeps by weight and size. The font name callers
 * pass is ignored, and a font that cannot be had gives a measure of 0 rather than an error.
 */
#include "engine/backend/sdl/SdlTextMetrics.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/log/Log.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

SdlTextMetrics::SdlTextMetrics() : mInited(TTF_Init() == 0) {
    if (!mInited) Log::Error("[SdlTextMetrics] SDL_ttf: {}", TTF_GetError());
}

SdlTextMetrics::~SdlTextMetrics() {
    for (auto& [key, f] : mFonts) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    // Balances a successful TTF_Init only, as the count is shared with other users of SDL_ttf.
    if (mInited) TTF_Quit();
}

float SdlTextMetrics::LineWidth(std::string_view line, const std::string&, bool bold, int pixelSize) {
    TTF_Font* f = font(bold, pixelSize);
    if (f == nullptr || line.empty()) return 0.0f;
    int width = 0;
    int height = 0;
    // The view need not end in a null character, which SDL_ttf requires, hence the copy.
    if (TTF_SizeUTF8(f, std::string(line).c_str(), &width, &height) != 0) return 0.0f;
    return static_cast<float>(width);
}

float SdlTextMetrics::BlockHeight(int lines, const std::string&, bool bold, int pixelSize) {
    TTF_Font* f = font(bold, pixelSize);
    if (f == nullptr || lines <= 0) return 0.0f;
    // SDL_ttf's wrapped rendering: the first row at least one line high, each next a line skip.
    const int height = TTF_FontHeight(f);
    const int skip = TTF_FontLineSkip(f);
    // With a height of 24 and a skip of 22, three lines take 24 + 44 = 68 pixels.
    return static_cast<float>(std::max(height, skip) + skip * (lines - 1));
}

_TTF_Font* SdlTextMetrics::font(bool bold, int size) {
    if (!mInited) return nullptr;
    auto [it, added] = mFonts.try_emplace({bold, size}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(bold ? SdlRenderer::BOLD_FONT : SdlRenderer::REGULAR_FONT, size);
        if (it->second == nullptr) Log::Error("[SdlTextMetrics] font not opened: {}", TTF_GetError());
    }
    return it->second;
}

}  // namespace engine
