#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/SdlChangeTracker.h"
#include "engine/backend/sdl/SdlColour.h"
#include "engine/backend/sdl/SdlFingerprint.h"
#include "engine/backend/sdl/SdlOcclusion.h"
#include "engine/backend/sdl/SdlSurfaceScroll.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A scaled copy is kept at its drawn size only up to this many outputs' worth of pixels (a
// camera zoomed far in draws pictures much larger than the window).
constexpr float MAX_SCALED_OUTPUTS = 2.0f;

using PixelRect = SdlRenderer::PixelRect;

Color multiply(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }

bool isFlatColour(const DrawCommand& command) {
    return command.Tex == nullptr && (command.Mat == nullptr || command.Mat->GetShading() == Material::Shading::Sprite);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::uint32_t outputFormat, Drawing drawing, SDL_Surface* output)
    : mRenderer(renderer),
      mOutput(output),
      mDecoder(renderer, outputFormat),
      mBatcher(renderer),
      mTextures(mDecoder, mClock),
      mTexts(renderer, mClock),
      mScaled(renderer, mClock),
      mCropped(renderer, mClock),
      mSpot(renderer),
      mSwatches(renderer, mDecoder.OpaqueFormat(), mClock) {
    mKeepsPixels = drawing == Drawing::ForRenderer ? mDecoder.DirectPixels() : drawing == Drawing::Partial;
    SDL_RendererInfo info;
    mSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Surface* SdlRenderer::outputSurface() const {
    if (!mSoftware) return nullptr;
    if (mOutput != nullptr) return mOutput;
    // SDL's software renderer of a window draws into the window's surface.
    SDL_Window* window = SDL_RenderGetWindow(mRenderer);
    return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Invalidate() { mTracker.Invalidate(); }

// What the change tracker asks of the drawing: where texts go, and how quads are sampled.
class SdlRenderer::Tracked final : public SdlChangeTracker::Drawing {
public:
    explicit Tracked(SdlRenderer& renderer) : mRenderer(renderer) {}

    bool PlaceText(const DrawText& text, Rect& place) override {
        const SdlTextCache::Image* image = mRenderer.mTexts.Find(text);
        if (image == nullptr) return false;
        place = SdlTextCache::Place(text, *image, mRenderer.mOutputHeight);
        return true;
    }

    void AddGeometry(const DrawList& list, const DrawCommand& command, bool inRange, SdlFingerprint& print) override {
        // A picture in use stays decoded while something else is redrawn.
        if (command.Tex != nullptr) mRenderer.mTextures.Touch(*command.Tex);
        const Material::Shading shading = command.Mat != nullptr ? command.Mat->GetShading() : Material::Shading::Sprite;
        bool nearest = false;
        if (inRange && command.Tex != nullptr && command.VertexCount == 4 && shading != Material::Shading::Spotlight) {
            const std::uint64_t source = command.Tex->Id() * 4 + (shading == Material::Shading::Silhouette ? 1 : 0);
            const std::uint64_t size = SdlSizeHistory::SizeOf(source, list, command);
            const std::uint64_t place = SdlSizeHistory::PlaceOf(size, command);
            mRenderer.mSizes.Note(source, size, place);
            // A picture that stops is redrawn with its finer sampling.
            nearest = mRenderer.sampledNearest(source, size, place, command);
            print.Add(nearest);
        }
        // Too large to keep a scaled copy of: drawn directly, which only a whole draw keeps exact;
        // but moving upright at one size, it is copied from its image scaled around the view at
        // whole pixels, the same pixels wherever a redraw cuts it.
        const bool scaled = command.Tex != nullptr || shading == Material::Shading::Spotlight;
        if (scaled && mRenderer.tooLargeToKeep(command.Bounds) && !(nearest && SdlOcclusion::IsUprightQuad(list, command))) {
            mRenderer.mTracker.RequireWhole();
        }
    }

private:
    SdlRenderer& mRenderer;
};

const std::vector<PixelRect>& SdlRenderer::Draw(const DrawList& list) {
    mClock.Tick();
    SDL_GetRendererOutputSize(mRenderer, &mOutputWidth, &mOutputHeight);
    mDrawCalls = 0;
    mBatcher.ResetCalls();
    mScaled.ResetCalls();
    mCropped.ResetCalls();
    mSwatches.ResetCalls();
    const std::vector<PixelRect>* drawn = &mWholeOutput;
    if (mKeepsPixels) {
        mSizes.Begin();
        Tracked tracked(*this);
        SDL_Surface* output = outputSurface();
        mTracker.AllowScroll(output != nullptr && output->w == mOutputWidth && output->h == mOutputHeight);
        drawn = &mTracker.Track(list, mOutputWidth, mOutputHeight, tracked);
        const DrawList& shown = mTracker.Scrolled() ? snapped(list) : list;
        if (const SdlChangeTracker::Offset step = mTracker.Scroll(); step != SdlChangeTracker::Offset{}) {
            // Everything the renderer queued lands before the pixels move; all of them are then new.
            SDL_RenderFlush(mRenderer);
            mWholeOutput.assign(1, {0, 0, mOutputWidth, mOutputHeight});
            if (!SdlSurfaceScroll::Move(output, step.X, step.Y)) drawn = &mWholeOutput;
            for (const PixelRect& region : *drawn) drawRegion(shown, region);
            drawn = &mWholeOutput;
        } else {
            for (const PixelRect& region : *drawn) drawRegion(shown, region);
        }
    } else {
        mWholeOutput.assign(1, {0, 0, mOutputWidth, mOutputHeight});
        drawBatched(list);
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mDrawCalls += mBatcher.Calls() + mScaled.Calls() + mCropped.Calls() + mSwatches.Calls();
    evict();
    return *drawn;
}

const DrawList& SdlRenderer::snapped(const DrawList& list) {
    const Vec2 snap = mTracker.Snap();
    if (snap == Vec2{}) return list;
    mSnapped = list;
    for (std::uint32_t i = 0; i < mSnapped.Commands.size(); ++i) {
        if (!mTracker.Snapped(i)) continue;
        DrawCommand& command = mSnapped.Commands[i];
        command.Bounds.X += snap.X;
        command.Bounds.Y += snap.Y;
        if (command.Type == DrawCommand::Kind::Text) {
            if (command.TextIndex < mSnapped.Texts.size()) {
                mSnapped.Texts[command.TextIndex].Area.X += snap.X;
                mSnapped.Texts[command.TextIndex].Area.Y += snap.Y;
            }
        } else if (std::size_t(command.FirstVertex) + command.VertexCount <= mSnapped.Vertices.size()) {
            for (std::uint32_t v = 0; v < command.VertexCount; ++v) mSnapped.Vertices[command.FirstVertex + v].Position += snap;
        }
    }
    return mSnapped;
}

void SdlRenderer::drawBatched(const DrawList& list) {
    mTextures.Prepare(list, 0, 0);
    const PixelRect output{0, 0, mOutputWidth, mOutputHeight};
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);  // what no pass clears shows black
    ++mDrawCalls;
    for (const DrawPass& pass : list.Passes) {
        mBatcher.Flush();
        const PixelRect clip = PixelRect::Intersection(output, PixelRect::OfViewport(pass.Viewport, mOutputHeight));
        if (clip.Empty()) continue;
        const SDL_Rect sdlClip = clip.ToSdl();
        SDL_RenderSetClipRect(mRenderer, &sdlClip);
        if (pass.ClearViewport) {
            const SDL_Color bg = SdlColour::Of(pass.Background);
            SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(mRenderer, bg.r, bg.g, bg.b, bg.a);
            SDL_RenderFillRect(mRenderer, &sdlClip);
            ++mDrawCalls;
        }
        const std::uint32_t end =
            std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount, static_cast<std::uint32_t>(list.Commands.size()));
        for (std::uint32_t i = pass.FirstCommand; i < end; ++i) {
            const DrawCommand& command = list.Commands[i];
            if (command.Type == DrawCommand::Kind::Text) {
                if (command.TextIndex < list.Texts.size()) batchText(list.Texts[command.TextIndex]);
            } else {
                batchGeometry(list, command);
            }
        }
    }
    mBatcher.Flush();
}

void SdlRenderer::batchGeometry(const DrawList& list, const DrawCommand& command) {
    if (command.VertexCount == 0 || command.IndexCount == 0 ||
        std::size_t(command.FirstVertex) + command.VertexCount > list.Vertices.size() ||
        std::size_t(command.FirstIndex) + command.IndexCount > list.Indices.size()) {
        return;
    }
    const Shade shaded = shade(command);
    if (!shaded.Visible) return;
    const SDL_Color c = SdlColour::Of(shaded.Tint);
    const SdlBatcher::Colour colour{c.r, c.g, c.b, c.a};
    const Rect& b = command.Bounds;
    mScratchVertices.resize(command.VertexCount);
    for (std::uint32_t i = 0; i < command.VertexCount; ++i) {
        const DrawVertex& v = list.Vertices[command.FirstVertex + i];
        Vec2 uv = v.Uv;
        if (shaded.UvFromBounds) {
            uv = {b.Width > 0 ? (v.Position.X - b.X) / b.Width : 0.0f, b.Height > 0 ? (v.Position.Y - b.Y) / b.Height : 0.0f};
        }
        mScratchVertices[i] = {v.Position.X, static_cast<float>(mOutputHeight) - v.Position.Y, colour, uv.X, 1.0f - uv.Y};
    }
    mBatcher.Add(shaded.Texture, mScratchVertices,
                 std::span(list.Indices).subspan(command.FirstIndex, command.IndexCount));
}

void SdlRenderer::batchText(const DrawText& text) {
    const SdlTextCache::Image* entry = mTexts.Find(text);
    if (entry == nullptr) return;
    const Rect place = SdlTextCache::Place(text, *entry, mOutputHeight);
    const SdlBatcher::Colour colour{255, 255, 255, SdlColour::Of(text.Tint).a};
    const SdlBatcher::Vertex corners[4] = {{place.X, place.Y, colour, 0.0f, 0.0f},
                                           {place.XMax(), place.Y, colour, 1.0f, 0.0f},
                                           {place.XMax(), place.YMax(), colour, 1.0f, 1.0f},
                                           {place.X, place.YMax(), colour, 0.0f, 1.0f}};
    mBatcher.AddQuad(entry->Texture, corners);
}

void SdlRenderer::drawRegion(const DrawList& list, const PixelRect& region) {
    // In software every pixel costs: what an opaque full-screen layer hides is not drawn.
    // Only pictures already decoded are known to be opaque.
    const auto isOpaque = [this](const DrawCommand& command) {
        if (isFlatColour(command)) return true;
        if (command.Tex == nullptr || command.Mat == nullptr || command.Mat->GetShading() != Material::Shading::Sprite) {
            return false;
        }
        return mTextures.Opaque(*command.Tex);
    };
    const Rect upward{static_cast<float>(region.X), static_cast<float>(mOutputHeight - region.Y - region.Height),
                      static_cast<float>(region.Width), static_cast<float>(region.Height)};
    const SdlOcclusion::FirstVisible first = SdlOcclusion::Find(list, upward, isOpaque);
    if (!first.Covered && !first.Cleared) {
        // What no pass clears shows black.
        const SDL_Rect whole = region.ToSdl();
        SDL_RenderSetClipRect(mRenderer, &whole);
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderFillRect(mRenderer, &whole);
        ++mDrawCalls;
    }
    // The pictures from there on that are not decoded yet are decoded together before drawing
    // (after the first region nothing is left to decode).
    mTextures.Prepare(list, first.Pass, first.Command);
    const PixelRect output{0, 0, mOutputWidth, mOutputHeight};
    for (std::size_t p = first.Pass; p < list.Passes.size(); ++p) {
        const DrawPass& pass = list.Passes[p];
        mPassClip = PixelRect::Intersection(PixelRect::OfViewport(pass.Viewport, mOutputHeight), output);
        const PixelRect clipped = PixelRect::Intersection(mPassClip, region);
        if (clipped.Empty()) continue;
        mClip = clipped;
        const SDL_Rect clip = clipped.ToSdl();
        SDL_RenderSetClipRect(mRenderer, &clip);
        if (pass.ClearViewport && !(first.Covered && p == first.Pass)) {
            const SDL_Color bg = SdlColour::Of(pass.Background);
            SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(mRenderer, bg.r, bg.g, bg.b, bg.a);
            SDL_RenderFillRect(mRenderer, &clip);
            ++mDrawCalls;
        }
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        const std::uint32_t end = std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount,
                                                          static_cast<std::uint32_t>(list.Commands.size()));
        const std::uint32_t begin = p == first.Pass ? std::max(pass.FirstCommand, first.Command) : pass.FirstCommand;
        for (std::uint32_t i = begin; i < end; ++i) {
            if (mKeepsPixels && PixelRect::Intersection(mTracker.CommandArea(i), clipped).Empty()) continue;
            const DrawCommand& command = list.Commands[i];
            mDrawing = i;
            if (command.Type == DrawCommand::Kind::Text) {
                if (command.TextIndex < list.Texts.size()) drawText(list, list.Texts[command.TextIndex]);
            } else {
                drawGeometry(list, command);
            }
        }
    }
}

SdlRenderer::Shade SdlRenderer::shade(const DrawCommand& command) {
    const Material::Shading shading = command.Mat != nullptr ? command.Mat->GetShading() : Material::Shading::Sprite;
    Shade out;
    out.Tint = command.Tint;
    // Scaled copies are told apart by what they were made from: a texture's plain or white
    // image, or the spotlight's mask.
    if (command.Tex != nullptr) out.Key = {command.Tex->Id() * 4, command.Tex->Revision()};
    switch (shading) {
        case Material::Shading::Sprite:
            if (command.Tex != nullptr) {
                out.Texture = mTextures.Plain(*command.Tex);
                out.Opaque = out.Texture != nullptr && mTextures.Opaque(*command.Tex);
            }
            break;
        case Material::Shading::Silhouette:
            out.Tint = multiply(command.Mat->GetVector("_Color", Vec4(Color::White())).ToColor(), out.Tint);
            if (command.Tex != nullptr) out.Texture = mTextures.White(*command.Tex);
            out.Key.Id += 1;
            break;
        case Material::Shading::Spotlight:
            out.Tint = multiply(command.Mat->GetVector("_Color", Vec4(Color::Black())).ToColor(), out.Tint);
            out.Texture = mSpot.For(*command.Mat, static_cast<int>(std::ceil(command.Bounds.Width)),
                                        static_cast<int>(std::ceil(command.Bounds.Height)));
            out.UvFromBounds = true;
            out.Key = {(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(command.Mat)) << 2) | 2u,
                       command.Mat->Revision()};
            break;
    }
    // A picture that could not be made is not drawn as a flat rectangle in its place.
    out.Visible = out.Tint.A > 0.0f && !(command.Tex != nullptr && out.Texture == nullptr && shading != Material::Shading::Spotlight);
    return out;
}

void SdlRenderer::drawGeometry(const DrawList& list, const DrawCommand& command) {
    if (command.VertexCount == 0 || command.IndexCount == 0) return;
    if (std::size_t(command.FirstVertex) + command.VertexCount > list.Vertices.size() ||
        std::size_t(command.FirstIndex) + command.IndexCount > list.Indices.size()) {
        return;
    }
    const Shade shaded = shade(command);
    if (!shaded.Visible) return;
    SDL_Texture* texture = shaded.Texture;
    const Color tint = shaded.Tint;
    const bool uvFromBounds = shaded.UvFromBounds;
    if (texture == nullptr && SdlOcclusion::IsUprightQuad(list, command)) {
        // A flat rectangle is a fill, far cheaper than two triangles in software; an opaque one
        // needs no blending, which makes it a plain copy of the colour.
        const Rect& b = command.Bounds;
        const SDL_FRect target{b.X, static_cast<float>(mOutputHeight) - b.YMax(), b.Width, b.Height};
        const SDL_Color c = SdlColour::Of(tint);
        if (c.a < 255 && mDecoder.OpaqueFormat() != 0) {
            // Whole pixels as SDL's own fill takes them.
            mSwatches.Fill({static_cast<int>(target.x), static_cast<int>(target.y), std::max(static_cast<int>(target.w), 1),
                             std::max(static_cast<int>(target.h), 1)},
                            c);
            return;
        }
        SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(mRenderer, &target);
        ++mDrawCalls;
        if (c.a == 255) SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        return;
    }
    if (texture != nullptr && drawRectangle(list, command, texture, tint, uvFromBounds, shaded.Opaque, shaded.Key)) return;

    mScratchXy.resize(std::size_t(command.VertexCount) * 2);
    mScratchUv.resize(std::size_t(command.VertexCount) * 2);
    const Rect& b = command.Bounds;
    for (std::uint32_t i = 0; i < command.VertexCount; ++i) {
        const DrawVertex& v = list.Vertices[command.FirstVertex + i];
        mScratchXy[i * 2] = v.Position.X;
        mScratchXy[i * 2 + 1] = static_cast<float>(mOutputHeight) - v.Position.Y;
        Vec2 uv = v.Uv;
        if (uvFromBounds) {
            uv = {b.Width > 0 ? (v.Position.X - b.X) / b.Width : 0.0f, b.Height > 0 ? (v.Position.Y - b.Y) / b.Height : 0.0f};
        }
        mScratchUv[i * 2] = uv.X;
        mScratchUv[i * 2 + 1] = 1.0f - uv.Y;
    }
    mScratchColors.assign(command.VertexCount, SdlColour::Of(tint));
    SDL_RenderGeometryRaw(mRenderer, texture, mScratchXy.data(), 2 * sizeof(float), mScratchColors.data(), sizeof(SDL_Color),
                          texture != nullptr ? mScratchUv.data() : nullptr, 2 * sizeof(float),
                          static_cast<int>(command.VertexCount), list.Indices.data() + command.FirstIndex,
                          static_cast<int>(command.IndexCount), sizeof(std::uint32_t));
    ++mDrawCalls;
}

bool SdlRenderer::drawRectangle(const DrawList& list, const DrawCommand& command, SDL_Texture* texture, Color tint,
                                bool wholeTexture, bool opaque, SourceKey key) {
    // SDL's software renderer maps textures onto triangles with visible seams (and errors for
    // vertices far off the surface); a quad that is a rectangle is drawn as a rotated copy.
    constexpr float EPSILON = 0.01f;
    if (command.VertexCount != 4 || command.IndexCount != 6) return false;
    static constexpr std::uint32_t QUAD[6] = {0, 1, 2, 0, 2, 3};
    if (!std::equal(QUAD, QUAD + 6, list.Indices.begin() + command.FirstIndex)) return false;
    const DrawVertex* v = &list.Vertices[command.FirstVertex];
    const Vec2 across = v[1].Position - v[0].Position;
    const Vec2 up = v[3].Position - v[0].Position;
    const float width = across.Length();
    const float height = up.Length();
    if (width < EPSILON || height < EPSILON) return true;  // nothing to see
    const float cross = across.X * up.Y - across.Y * up.X;
    const float dot = across.X * up.X + across.Y * up.Y;
    if (cross <= 0.0f || std::fabs(dot) > EPSILON * width * height) return false;
    const Vec2 diagonal = v[2].Position - v[0].Position;
    if (Vec2::Distance(diagonal, across + up) > EPSILON * (width + height)) return false;

    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    SDL_Rect source{0, 0, textureWidth, textureHeight};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (!wholeTexture) {
        const Vec2 uv0 = v[0].Uv;
        const Vec2 uv2 = v[2].Uv;
        if (std::fabs(v[1].Uv.Y - uv0.Y) > 1e-6f || std::fabs(v[3].Uv.X - uv0.X) > 1e-6f ||
            std::fabs(v[1].Uv.X - uv2.X) > 1e-6f || std::fabs(v[3].Uv.Y - uv2.Y) > 1e-6f) {
            return false;
        }
        if (uv2.X < uv0.X) flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_HORIZONTAL);
        if (uv2.Y < uv0.Y) flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_VERTICAL);
        const float u0 = std::min(uv0.X, uv2.X);
        const float u1 = std::max(uv0.X, uv2.X);
        const float t0 = std::min(uv0.Y, uv2.Y);
        const float t1 = std::max(uv0.Y, uv2.Y);
        source.x = static_cast<int>(std::lround(u0 * textureWidth));
        source.y = static_cast<int>(std::lround((1.0f - t1) * textureHeight));
        source.w = std::max(1, static_cast<int>(std::lround((u1 - u0) * textureWidth)));
        source.h = std::max(1, static_cast<int>(std::lround((t1 - t0) * textureHeight)));
    }
    const Vec2 centre = v[0].Position + diagonal * 0.5f;
    SDL_FRect target{centre.X - width * 0.5f, static_cast<float>(mOutputHeight) - centre.Y - height * 0.5f, width,
                     height};
    // Counter-clockwise with y up is clockwise by the opposite angle with SDL's y down.
    double angle = -std::atan2(across.Y, across.X) * RAD2DEG;
    if (std::fabs(across.Y) <= EPSILON * width) {
        // An upright rectangle gets whole-pixel edges, rounded edge by edge, so that rectangles
        // sharing an edge (the parts of a sliced image) meet with neither a gap nor an overlap.
        const float left = std::round(target.x);
        const float top = std::round(target.y);
        target = {left, top, std::round(target.x + target.w) - left, std::round(target.y + target.h) - top};
        angle = 0.0;
        if (target.w <= 0.0f || target.h <= 0.0f) return true;
    }
    const SDL_Color c = SdlColour::Of(tint);
    // An opaque picture drawn upright at full alpha is a plain copy, much cheaper in software than
    // a blend; turned, its corners outside the picture must stay untouched, so it blends.
    const SDL_BlendMode blend = opaque && c.a == 255 && angle == 0.0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // SDL turns a flipped or turned copy in a scratch surface of the whole target, so only an
    // upright, unflipped copy is scaled straight into the (clipped) output.
    const PixelRect place{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                          static_cast<int>(target.h)};
    const bool rescaled = place.Width != source.w || place.Height != source.h;
    const std::uint64_t size = SdlSizeHistory::SizeOf(key.Id, list, command);
    // Drawn at a new size every frame (a curtain leaf opening, a camera zooming), a picture is
    // sampled nearest, several times cheaper; it gets its linear sampling back when it stops. It
    // is drawn whole each time, as its footprint changed.
    // A command drawn off its place for a scroll is sampled as it was tracked, at its place.
    DrawCommand tracked = command;
    if (mTracker.Snapped(mDrawing)) tracked.Bounds = {command.Bounds.X - mTracker.Snap().X, command.Bounds.Y - mTracker.Snap().Y,
                                                      command.Bounds.Width, command.Bounds.Height};
    bool nearest = mKeepsPixels && rescaled && sampledNearest(key.Id, size, SdlSizeHistory::PlaceOf(size, tracked), tracked);
    if (!nearest && mKeepsPixels && angle == 0.0 && flip == SDL_FLIP_NONE && rescaled &&
        static_cast<float>(place.Width) * static_cast<float>(place.Height) <=
            MAX_SCALED_OUTPUTS * static_cast<float>(mOutputWidth) * static_cast<float>(mOutputHeight)) {
        // Cut only where a whole draw cuts it too, the copy can be scaled straight away; drawn at
        // this size more than once in the frame (the two leaves of a curtain), it is scaled once.
        const PixelRect shown = PixelRect::Intersection(place, mPassClip);
        const bool cut = PixelRect::Intersection(shown, mClip) != shown;
        const bool again = mSizes.Times(size) > 1;
        if (SDL_Texture* scaled =
                mScaled.Find(texture, key, {source.x, source.y, source.w, source.h}, place.Width, place.Height, cut || again)) {
            texture = scaled;
            source = {0, 0, place.Width, place.Height};
        }
    }
    if (mKeepsPixels && angle == 0.0 && flip == SDL_FLIP_NONE && (source.w != place.Width || source.h != place.Height) &&
        tooLargeToKeep(command.Bounds)) {
        // The copies kept of it at smaller sizes (the camera before it zoomed in) are no use now.
        mScaled.Leave(key);
        if (nearest && mCropped.Pan(texture, key.Id, key.Revision, source, target, mPassClip, mOutputWidth, mOutputHeight)) {
            nearest = false;
        } else {
            // Cropped to the pass, not to the region redrawn, every draw gives it the same pixels:
            // it is drawn whole (the tracker is asked for that) unless sampled nearest, when it is
            // a plain copy of what was scaled, exact wherever a redraw cuts it. Its edge texels still overhang the output, where SDL would
            // scale it into a scratch surface made and zeroed for this copy alone; it is scaled
            // into one kept for the purpose instead, at the whole pixels SDL gives a copy, then
            // copied from there.
            SdlCroppedScaling::CropToShown(source, target, mPassClip);
            const SDL_Rect to{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                              static_cast<int>(target.h)};
            SDL_Texture* scratch = to.w > 0 && to.h > 0 ? mCropped.Scale(texture, source, to, nearest, mOutputWidth, mOutputHeight)
                                                        : nullptr;
            if (scratch != nullptr) {
                texture = scratch;
                source = {0, 0, to.w, to.h};
                target = {static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w), static_cast<float>(to.h)};
                nearest = false;
            }
        }
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, blend);
    if (nearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(mRenderer, texture, &source, &target, angle, nullptr, flip);
    ++mDrawCalls;
    if (nearest) {
        // SDL reads the sampling when the copy runs, so it runs before the sampling goes back.
        SDL_RenderFlush(mRenderer);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return true;
}

bool SdlRenderer::tooLargeToKeep(const Rect& bounds) const {
    return (bounds.Width + 2.0f) * (bounds.Height + 2.0f) >
           MAX_SCALED_OUTPUTS * static_cast<float>(mOutputWidth) * static_cast<float>(mOutputHeight);
}

bool SdlRenderer::sampledNearest(std::uint64_t source, std::uint64_t size, std::uint64_t place, const DrawCommand& command) const {
    // A picture too large to keep scaled is scaled again at every draw; while it moves (a camera
    // panning far zoomed in) it is sampled nearest too, several times cheaper than linear.
    return mSizes.Resizing(source, size) || (tooLargeToKeep(command.Bounds) && mSizes.Moved(size, place));
}

void SdlRenderer::drawText(const DrawList&, const DrawText& text) {
    const SdlTextCache::Image* entry = mTexts.Find(text);
    if (entry == nullptr) return;
    const Rect place = SdlTextCache::Place(text, *entry, mOutputHeight);
    const SDL_FRect target{place.X, place.Y, place.Width, place.Height};
    SDL_SetTextureAlphaMod(entry->Texture, SdlColour::Of(text.Tint).a);
    SDL_RenderCopyF(mRenderer, entry->Texture, nullptr, &target);
    ++mDrawCalls;
}

void SdlRenderer::evict() {
    mTextures.Evict();
    mTexts.Evict();
    mScaled.Evict();
    mCropped.Evict();
    mSwatches.Evict();
}

}  // namespace engine
