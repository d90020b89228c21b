/*
 * Find reduces a text to a string key and looks it up; on a miss it takes a font from font,
 * rasterises to a surface, uploads that and stores the texture with its size. Place then needs
 * just that size and the text's area. Find stamps the image it returns, and Evict goes by the
 * stamp. The returned pointer refers into the map: later insertions leave it valid, but Evict may
 * end it.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include "engine/backend/sdl/SdlColour.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, const SdlDrawClock& clock) : mRenderer(renderer), mClock(clock) {
    if (TTF_Init() != 0) Log::Error("[SdlRenderer] SDL_ttf: {}", TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, image] : mImages) SdlTextures::Destroy(image.Texture);
    // Fonts must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    for (auto& [key, font] : mFonts) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    TTF_Quit();
}

const SdlTextCache::Image* SdlTextCache::Find(const DrawText& text) {
    if (text.Content.empty() || text.Tint.A <= 0.0f) return nullptr;
    const int size = std::max(1, static_cast<int>(std::lround(text.FontSize)));
    // Rounded down so that lines stay within the area, and at least 1 because 0 stands for no
    // wrapping.
    const int wrap = text.Wrap ? std::max(1, static_cast<int>(std::floor(text.Area.Width))) : 0;
    const int column = static_cast<int>(text.Alignment) % 3;
    // Rasterised in its colour: SDL blends a picture far faster than it tints one.
    SDL_Color colour = SdlColour::Of(text.Tint);
    // Alpha is left out of the key too, so a text fading in or out keeps using one image.
    colour.a = 255;
    // The content comes last: it may itself contain the separator, and the fields before it
    // cannot, so different texts get different keys.
    const std::string key =
        fmt::format("{}|{}|{}|{}|{:02x}{:02x}{:02x}|{}", size, text.Bold, wrap, column, colour.r, colour.g, colour.b, text.Content);
    auto it = mImages.find(key);
    if (it == mImages.end()) {
        TTF_Font* f = font(text.Bold, size);
        if (f == nullptr) return nullptr;
        // The alignment is a setting of the font, which texts of other alignments share, so it is
        // set before each rasterising.
        TTF_SetFontWrappedAlign(f, column == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                               : (column == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT));
        // Unwrapped text keeps its own line breaks (a fitted label's lines): a wrap length of 0
        // breaks at them only.
        const bool lines = wrap > 0 || text.Content.find('\n') != std::string::npos;
        SDL_Surface* surface = lines ? TTF_RenderUTF8_Blended_Wrapped(f, text.Content.c_str(), colour, static_cast<Uint32>(wrap))
                                     : TTF_RenderUTF8_Blended(f, text.Content.c_str(), colour);
        if (surface == nullptr) {
            Log::Error("[SdlRenderer] text '{}' not rendered: {}", text.Content, TTF_GetError());
            return nullptr;
        }
        const Image image{SdlTextures::Upload(mRenderer, surface), surface->w, surface->h, 0};
        SDL_FreeSurface(surface);
        // A failure is not stored, so the next Find of this text tries again.
        if (image.Texture == nullptr) return nullptr;
        it = mImages.emplace(key, image).first;
    }
    it->second.LastDraw = mClock.Now();
    return &it->second;
}

Rect SdlTextCache::Place(const DrawText& text, const Image& image, int outputHeight) {
    const int column = static_cast<int>(text.Alignment) % 3;
    const int row = static_cast<int>(text.Alignment) / 3;
    const Rect& area = text.Area;
    const float w = static_cast<float>(image.Width);
    const float h = static_cast<float>(image.Height);
    const float x = column == 0 ? area.X : (column == 1 ? area.X + (area.Width - w) * 0.5f : area.XMax() - w);
    // The area has y up, and top is the image's upper edge in it. For an area at Y 100, 40 high,
    // an image 20 high and an output of 600, top is 140, 130 or 120 by row, which gives y 460, 470
    // or 480 downwards.
    const float top = row == 0 ? area.YMax() : (row == 1 ? area.Y + (area.Height + h) * 0.5f : area.Y + h);
    return {x, static_cast<float>(outputHeight) - top, w, h};
}

void SdlTextCache::Evict() {
    for (auto it = mImages.begin(); it != mImages.end();) {
        if (!mClock.Stale(it->second.LastDraw)) {
            ++it;
            continue;
        }
        SdlTextures::Destroy(it->second.Texture);
        it = mImages.erase(it);
    }
}

_TTF_Font* SdlTextCache::font(bool bold, int size) {
    // The null goes in before the font is opened, so one that fails is neither tried nor logged
    // again.
    auto [it, added] = mFonts.try_emplace({bold, size}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(bold ? BOLD_FONT : REGULAR_FONT, size);
        if (it->second == nullptr) Log::Error("[SdlRenderer] font not opened: {}", TTF_GetError());
    }
    return it->second;
}

}  // namespace engine
