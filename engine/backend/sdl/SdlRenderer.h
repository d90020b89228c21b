// Draws a DrawList with an SDL renderer: the accelerated one of a window or the software one of
// an off-screen surface. The list's y-up screen pixels and lower-left texture origin are flipped
// to SDL's y-down ones here and nowhere else. This class does the drawing itself; its parts each
// do one job: the decode pool and texture cache (pictures decoded when first drawn, on worker
// threads), the text cache, the scaled copies, the cropped scaling of very large pictures, the
// spotlight mask, the swatches of translucent rectangles, and, for partial redraws, the change
// tracker, the size history and the occlusion of what opaque layers hide.
//
// Shadings: sprite quads are the texture times the draw colour, blended with straight alpha; the
// silhouette is a flat colour with the texture's alpha (drawn from a white copy of the texture);
// the spotlight is a coverage mask (SdlSpotlightMask). An opaque picture drawn upright at full
// alpha is copied rather than blended: the same pixels, for less work. A flat rectangle is a fill;
// a translucent one is drawn from a swatch of its colour, an opaque picture at the draw's alpha,
// which SDL blends several times faster. The renderer owns none of the SDL objects it is given.
//
// A software renderer keeps its pixels from one draw to the next, and in software every pixel
// costs, so there only what changed is redrawn (SdlChangeTracker), clipped to the changed
// rectangles, starting at what covers them (SdlOcclusion). When a camera pans at one zoom, the
// output's pixels are moved by the scene's whole-pixel step (SdlSurfaceScroll) and only what the
// move cannot give is redrawn, the interface over it; that needs the surface the renderer draws
// into, a window's or the one given. A scaled copy that a redraw cuts where
// a whole draw would not, or one drawn at one size again and again or twice in one frame, is drawn
// from a copy scaled once (SdlScaledCopies), which gives the same pixels. A picture drawn at a new
// size each frame (a curtain leaf opening, a camera zooming), or moving while too large to keep
// scaled, is sampled nearest, which is several times cheaper, and gets its linear sampling back
// once it keeps its size and place (SdlSizeHistory). That, and a scrolled scene drawn off its
// place by the fraction of a pixel its step rounded off, are where a frame drawn in part differs
// from one drawn whole, which has no previous frame to tell a move from.
//
// An accelerated renderer's back buffer is undefined after a present, so there every draw is
// whole, and batched (SdlBatcher): the commands' triangles go to SDL in one call per run of
// commands that share a texture within a pass. The window presents nothing when the list did not
// change, so a still scene costs no drawing at all on either path.
#pragma once

#include "engine/backend/sdl/SdlBatcher.h"
#include "engine/backend/sdl/SdlChangeTracker.h"
#include "engine/backend/sdl/SdlCroppedScaling.h"
#include "engine/backend/sdl/SdlDecodePool.h"
#include "engine/backend/sdl/SdlDrawClock.h"
#include "engine/backend/sdl/SdlPixelRect.h"
#include "engine/backend/sdl/SdlScaledCopies.h"
#include "engine/backend/sdl/SdlSizeHistory.h"
#include "engine/backend/sdl/SdlSpotlightMask.h"
#include "engine/backend/sdl/SdlSwatches.h"
#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;

namespace engine {

struct DrawCommand;
struct DrawText;

class SdlRenderer final {
public:
    /// A rectangle of output pixels, y down as SDL has them.
    using PixelRect = SdlPixelRect;

    static constexpr const char* REGULAR_FONT = SdlTextCache::REGULAR_FONT;
    static constexpr const char* BOLD_FONT = SdlTextCache::BOLD_FONT;

    /// Translucent flat rectangles are drawn from swatches this large, as many as they need.
    static constexpr int SWATCH_WIDTH = SdlSwatches::SWATCH_WIDTH;
    static constexpr int SWATCH_HEIGHT = SdlSwatches::SWATCH_HEIGHT;

    /// How frames are drawn: only what changed (a software renderer, which keeps its pixels), or
    /// whole and batched (an accelerated one). ForRenderer picks by the renderer.
    enum class Drawing { ForRenderer, Partial, WholeBatched };

    /// The renderer must outlive this object; outputFormat is the SDL pixel format it draws into
    /// (a window's surface, an off-screen surface), which a software renderer keeps pictures in.
    /// output is the surface a software renderer without a window draws into, when its pixels may
    /// be moved. Initialises SDL_ttf (reference counted).
    SdlRenderer(SDL_Renderer* renderer, std::uint32_t outputFormat, Drawing drawing = Drawing::ForRenderer,
                SDL_Surface* output = nullptr);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer();

    /// Draws the list; the caller presents (or reads) the result. The output then shows the list
    /// whole; the parts of it that changed are returned (all of it for a whole draw, none for a
    /// list that looks as the last one did), valid until the next draw.
    const std::vector<PixelRect>& Draw(const DrawList& list);
    /// The output's pixels were lost or changed behind the renderer's back (a window exposed or
    /// resized): the next draw is whole.
    void Invalidate();
    /// The SDL draw calls (fills, copies, geometry) the last draw made.
    int DrawCalls() const { return mDrawCalls; }

private:
    class Tracked;
    using SourceKey = SdlScaledCopies::Key;

    // How a command is drawn: its texture (none for a flat colour), its colour, and whether it is
    // seen at all.
    struct Shade final {
        SDL_Texture* Texture = nullptr;
        Color Tint;
        bool UvFromBounds = false;  // the spotlight's mask spans the command's bounds
        bool Opaque = false;
        SourceKey Key;
        bool Visible = false;
    };

    // The surface whose pixels a scrolled draw moves; null where there is none to move.
    SDL_Surface* outputSurface() const;
    // The list with the commands that moved with a scroll where the tracker has them drawn.
    const DrawList& snapped(const DrawList& list);
    void drawRegion(const DrawList& list, const PixelRect& region);
    void drawBatched(const DrawList& list);
    void batchGeometry(const DrawList& list, const DrawCommand& command);
    void batchText(const DrawText& text);
    Shade shade(const DrawCommand& command);
    void drawGeometry(const DrawList& list, const DrawCommand& command);
    bool drawRectangle(const DrawList& list, const DrawCommand& command, SDL_Texture* texture, Color tint,
                       bool wholeTexture, bool opaque, SourceKey key);
    bool tooLargeToKeep(const Rect& bounds) const;
    // Resizing, or too large to keep scaled and moved since the previous draw.
    bool sampledNearest(std::uint64_t source, std::uint64_t size, std::uint64_t place, const DrawCommand& command) const;
    void drawText(const DrawList& list, const DrawText& text);
    void evict();

    SDL_Renderer* mRenderer;
    bool mKeepsPixels = false;  // a software renderer: redraw only what changed
    bool mSoftware = false;
    SDL_Surface* mOutput;
    int mOutputWidth = 0;
    int mOutputHeight = 0;
    PixelRect mPassClip;  // the pass being drawn: its viewport within the output
    PixelRect mClip;      // and that within the region being redrawn
    int mDrawCalls = 0;
    std::uint32_t mDrawing = 0;  // the index of the command being drawn
    SdlDrawClock mClock;
    SdlDecodePool mDecoder;
    SdlBatcher mBatcher;
    SdlTextureCache mTextures;
    SdlTextCache mTexts;
    SdlScaledCopies mScaled;
    SdlCroppedScaling mCropped;
    SdlSpotlightMask mSpot;
    SdlSwatches mSwatches;
    SdlChangeTracker mTracker;
    SdlSizeHistory mSizes;
    std::vector<SdlBatcher::Vertex> mScratchVertices;
    std::vector<PixelRect> mWholeOutput;  // what a whole draw returns
    DrawList mSnapped;                    // a scrolled list as drawn, its storage kept
    std::vector<float> mScratchXy;
    std::vector<float> mScratchUv;
    std::vector<SDL_Color> mScratchColors;
};

}  // namespace engine
