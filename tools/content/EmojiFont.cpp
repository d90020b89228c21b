/*
 * Draws emoji through SDL_ttf into trimmed pictures and keeps each result by its text. A single
 * mutex covers both the cache and the font, so several threads may share one object, though they
 * draw one at a time. If the constructor fails, it leaves an error text and no font, and Render
 * then returns empty pictures.
 */
#include "tools/content/EmojiFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace vellmoor::content {

struct EmojiFont::FontHandle {
    explicit FontHandle(TTF_Font* font) : Font(font) {}
    ~FontHandle() { TTF_CloseFont(Font); }
    FontHandle(const FontHandle&) = delete;
    FontHandle& operator=(const FontHandle&) = delete;
    TTF_Font* Font;
};

EmojiFont::EmojiFont(const std::string& path) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        mError = std::string("TTF_Init failed: ") + TTF_GetError();
        return;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), STRIKE_SIZE);
    if (!font) {
        mError = "cannot open " + path + ": " + TTF_GetError();
        return;
    }
    mFont = std::make_unique<FontHandle>(font);
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// FontHandle.
EmojiFont::~EmojiFont() = default;

Image EmojiFont::Render(const std::string& utf8) {
    std::lock_guard lock(mMutex);
    if (auto it = mCache.find(utf8); it != mCache.end()) return it->second;
    Image out;
    if (mFont) {
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(mFont->Font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba) {
            Image glyph(rgba->w, rgba->h);
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                // Rows are found by pitch, which may be larger than four bytes times the width.
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    glyph.At(x, y) = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
                }
            }
            SDL_UnlockSurface(rgba);
            out = glyph.Trimmed();
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (rendered) SDL_FreeSurface(rendered);
    }
    // Failed drawings are stored as well, so a text that gave an empty picture is not tried again.
    mCache.emplace(utf8, out);
    return out;
}

}  // namespace vellmoor::content
