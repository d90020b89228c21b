// The texts a renderer draws, rasterised with SDL_ttf (DejaVu Sans, regular and bold) in their
// colour, which SDL would otherwise apply pixel by pixel at every draw, and kept while they are
// drawn. A text is known by what changes its pixels (size, weight, wrap width, alignment, colour
// and content), not by where it goes: a label that moves is not rasterised again. Its alpha is
// left to the draw. Fonts open when first needed; SDL_ttf is initialised while a cache lives
// (reference counted).
#pragma once

#include "engine/backend/sdl/SdlDrawClock.h"
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

struct DrawText;

class SdlTextCache final {
public:
    static constexpr const char* REGULAR_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct Image final {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        int LastDraw = 0;
    };

    /// The renderer and the clock must outlive the cache.
    SdlTextCache(SDL_Renderer* renderer, const SdlDrawClock& clock);
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;
    ~SdlTextCache();

    /// The text's image, marked as drawn now; null for a text that shows nothing (empty or fully
    /// transparent) or cannot be rasterised (logged).
    const Image* Find(const DrawText& text);
    /// Where the text's image goes in an output this high, y down, by the text's alignment in
    /// its area.
    static Rect Place(const DrawText& text, const Image& image, int outputHeight);
    /// Drops the images the clock calls stale.
    void Evict();
    std::size_t Count() const { return mImages.size(); }

private:
    _TTF_Font* font(bool bold, int size);

    SDL_Renderer* mRenderer;
    const SdlDrawClock& mClock;
    std::unordered_map<std::string, Image> mImages;
    std::map<std::pair<bool, int>, _TTF_Font*> mFonts;
};

}  // namespace engine
