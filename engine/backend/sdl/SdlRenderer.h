// Draws a DrawList with an SDL renderer: the accelerated one of a window or the software one of
// an off-screen surface. The list's y-up screen pixels and lower-left texture origin are flipped
// to SDL's y-down ones here and nowhere else.
//
// Shadings: sprite quads are the texture times the draw colour, blended with straight alpha; the
// silhouette is a flat colour with the texture's alpha (drawn from a white copy of the texture);
// the spotlight is a coverage mask from Material::SpotlightCoverage, computed at a quarter of
// the resolution (the soft edge hides the scaling) and kept until the material changes.
// Textures are decoded only when first drawn and dropped when they have not been drawn for a
// while. The pictures a frame needs are decoded together before it is drawn (a level's first
// frame needs a whole scene), biggest first, on worker threads beside the render thread, which
// creates every SDL texture itself and draws only once all are done. With the software renderer a
// texture's pixels are ordinary memory, so PNGs are decoded straight into them; an accelerated
// renderer gets each picture uploaded from the decoder's buffer. An opaque picture drawn upright at
// full alpha is copied rather than blended: the same pixels, for less work. Texts are rasterised with
// SDL_ttf (DejaVu Sans, regular and bold) and kept while they are drawn. The renderer owns none
// of the SDL objects it is given.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;
struct SDL_Color;

namespace engine {

class DrawList;
class Material;
class Texture;
struct DrawCommand;
struct DrawText;

class SdlRenderer final {
public:
    static constexpr const char* REGULAR_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// Draws after which a texture or text that was not drawn is dropped.
    static constexpr int EVICT_AFTER_DRAWS = 120;
    /// Threads that decode beside the render thread: the biggest picture bounds a batch's time
    /// whatever the count, so a few are enough.
    static constexpr unsigned MAX_DECODE_WORKERS = 3;

    /// The renderer must outlive this object. Initialises SDL_ttf (reference counted).
    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer();

    /// Draws the list over the whole output; the caller presents (or reads) the result.
    void Draw(const DrawList& list);

private:
    struct TextureEntry final {
        SDL_Texture* Plain = nullptr;
        SDL_Texture* White = nullptr;  // the silhouette's alpha mask, made when first needed
        std::uint64_t Revision = 0;
        bool Failed = false;
        bool Opaque = false;  // every texel fully opaque: copied without blending when untinted
        int LastDraw = 0;
    };
    struct TextEntry final {
        SDL_Texture* Image = nullptr;
        int Width = 0;
        int Height = 0;
        int LastDraw = 0;
    };
    struct SpotEntry final {
        SDL_Texture* Mask = nullptr;
        const Material* Source = nullptr;
        std::uint64_t Revision = 0;
        int Width = 0;
        int Height = 0;
    };

    struct Wanted final {
        const Texture* Source = nullptr;
        bool White = false;
    };
    struct Decode;

    void prepareTextures(const DrawList& list, std::size_t firstPass, std::uint32_t firstCommand);
    void makeTextures(std::span<const Wanted> wanted);
    void beginDecode(Decode& job);
    void finishDecode(Decode& job);
    TextureEntry& entryFor(const Texture& texture);
    void drawGeometry(const DrawList& list, const DrawCommand& command);
    bool drawRectangle(const DrawList& list, const DrawCommand& command, SDL_Texture* texture, Color tint,
                       bool wholeTexture, bool opaque);
    void drawText(const DrawList& list, const DrawText& text);
    SDL_Texture* plainTexture(const Texture& texture);
    SDL_Texture* whiteTexture(const Texture& texture);
    SDL_Texture* spotlightMask(const Material& material, int width, int height);
    _TTF_Font* font(bool bold, int size);
    void evict();

    SDL_Renderer* mRenderer;
    bool mDirectPixels = false;  // textures are plain memory that a decoder may write into
    int mOutputHeight = 0;
    int mDrawCount = 0;
    std::unordered_map<std::uint64_t, TextureEntry> mTextures;
    std::unordered_map<std::string, TextEntry> mTexts;
    std::map<std::pair<bool, int>, _TTF_Font*> mFonts;
    SpotEntry mSpot;
    std::vector<float> mScratchXy;
    std::vector<float> mScratchUv;
    std::vector<SDL_Color> mScratchColors;
};

}  // namespace engine
