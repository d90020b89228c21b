// Translucent flat rectangles on the software renderer, drawn from swatches of their colour: SDL
// blends an opaque picture at the draw's alpha several times faster than it fills a rectangle with
// blending. A swatch is SWATCH_WIDTH × SWATCH_HEIGHT pixels of one colour in the output's own
// format, copied as many times as the rectangle needs, one per colour whatever the alpha, and
// dropped when not drawn for a while. Where no swatch can be made the rectangle is filled.
#pragma once

#include "engine/backend/sdl/SdlDrawClock.h"
#include "engine/backend/sdl/SdlPixelRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlSwatches final {
public:
    static constexpr int SWATCH_WIDTH = 512;
    static constexpr int SWATCH_HEIGHT = 64;

    /// The renderer and the clock must outlive the swatches; opaqueFormat is the output's format
    /// without alpha.
    SdlSwatches(SDL_Renderer* renderer, std::uint32_t opaqueFormat, const SdlDrawClock& clock);
    SdlSwatches(const SdlSwatches&) = delete;
    SdlSwatches& operator=(const SdlSwatches&) = delete;
    ~SdlSwatches();

    /// Blends colour over area.
    void Fill(const SdlPixelRect& area, const SDL_Color& colour);
    /// Drops the swatches the clock calls stale.
    void Evict();
    std::size_t Count() const { return mSwatches.size(); }
    /// The SDL draw calls made since the last ResetCalls.
    int Calls() const { return mCalls; }
    void ResetCalls() { mCalls = 0; }

private:
    struct Swatch final {
        std::uint32_t Rgb = 0;
        SDL_Texture* Image = nullptr;
        int LastDraw = 0;
    };

    SDL_Texture* swatch(const SDL_Color& colour);

    SDL_Renderer* mRenderer;
    std::uint32_t mFormat;
    const SdlDrawClock& mClock;
    std::vector<Swatch> mSwatches;
    int mCalls = 0;
};

}  // namespace engine
