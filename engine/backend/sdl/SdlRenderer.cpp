#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>

namespace engine {
namespace {

constexpr int SPOT_MASK_DIVISOR = 4;
// The largest side a picture may claim, as for Texture's own reading of PNG headers.
constexpr png_uint_32 MAX_SIDE = 16384;

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255.0f)); }

SDL_Color toSdl(Color c) { return {channel(c.R), channel(c.G), channel(c.B), channel(c.A)}; }

Color multiply(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }

void configure(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Interface pictures are drawn smaller or larger than painted; nearest sampling would leave
    // their outlines ragged.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture != nullptr) configure(texture);
    return texture;
}

// A command whose quad is an upright rectangle, so that its bounds are its shape.
bool isUprightQuad(const DrawList& list, const DrawCommand& command) {
    constexpr float EPSILON = 0.01f;
    static constexpr std::uint32_t QUAD[6] = {0, 1, 2, 0, 2, 3};
    if (command.Type == DrawCommand::Kind::Text || command.VertexCount != 4 || command.IndexCount != 6) return false;
    if (std::size_t(command.FirstVertex) + 4 > list.Vertices.size() ||
        std::size_t(command.FirstIndex) + 6 > list.Indices.size()) {
        return false;
    }
    if (!std::equal(QUAD, QUAD + 6, list.Indices.begin() + command.FirstIndex)) return false;
    const DrawVertex* v = &list.Vertices[command.FirstVertex];
    return std::fabs(v[1].Position.Y - v[0].Position.Y) <= EPSILON && std::fabs(v[3].Position.X - v[0].Position.X) <= EPSILON &&
           std::fabs(v[2].Position.X - v[1].Position.X) <= EPSILON && std::fabs(v[2].Position.Y - v[3].Position.Y) <= EPSILON;
}

bool isFlatColour(const DrawCommand& command) {
    return command.Tex == nullptr && (command.Mat == nullptr || command.Mat->GetShading() == Material::Shading::Sprite);
}

bool covers(const Rect& r, float width, float height) {
    return r.X <= 0.0f && r.Y <= 0.0f && r.XMax() >= width && r.YMax() >= height;
}

struct FirstVisible final {
    std::size_t Pass = 0;
    std::uint32_t Command = 0;
    bool Covered = false;  // what is drawn from there on covers the whole output
};

// Where drawing starts: nothing drawn before opaque rectangles that together cover the whole
// output (with no viewport clipping them) would show. The rectangles counted are full-height
// ones at the left or right edge — a full-screen layer, or a closed two-leaf curtain — so
// drawing starts at the earliest of those that close the gap; else at the start.
template <class IsOpaque>
FirstVisible firstVisible(const DrawList& list, int width, int height, const IsOpaque& isOpaque) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    float left = 0.0f;  // covered from the left edge to here
    float right = w;    // and from here to the right edge
    for (std::size_t p = list.Passes.size(); p-- > 0;) {
        const DrawPass& pass = list.Passes[p];
        if (!covers(pass.Viewport, w, h)) continue;
        const std::uint32_t end =
            std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount, static_cast<std::uint32_t>(list.Commands.size()));
        for (std::uint32_t i = end; i-- > pass.FirstCommand;) {
            const DrawCommand& command = list.Commands[i];
            const Rect& b = command.Bounds;
            if (b.Y > 0.0f || b.YMax() < h || command.Tint.A < 1.0f || !isOpaque(command) ||
                !isUprightQuad(list, command)) {
                continue;
            }
            if (b.X <= 0.0f) left = std::max(left, b.XMax());
            if (b.XMax() >= w) right = std::min(right, b.X);
            if (left >= right + 1.0f) return {p, i, true};
        }
    }
    return {};
}

void destroy(SDL_Texture*& texture) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = nullptr;
}

}  // namespace

// One picture to turn into an SDL texture. Begun and finished on the render thread, which owns
// the SDL objects; decoded on any thread in between, touching only its own fields and pixels.
struct SdlRenderer::Decode final {
    Wanted Want;
    Texture::Bytes Encoded;
    png_image Image{};
    int Width = 0;
    int Height = 0;
    SDL_Texture* Target = nullptr;
    std::uint8_t* Pixels = nullptr;  // the texture's own pixels, or Buffer's
    int Pitch = 0;
    std::vector<std::uint8_t> Buffer;
    std::string Error;
    bool FileHasAlpha = true;  // false for a PNG with neither an alpha channel nor a transparent colour
    bool Opaque = false;

    Decode() = default;
    Decode(const Decode&) = delete;
    Decode& operator=(const Decode&) = delete;
    ~Decode() { png_image_free(&Image); }

    void Run() {
        if (Pixels == nullptr) return;
        if (Want.Source->Source() == Texture::SourceKind::Pixels) {
            const std::uint8_t* from = Want.Source->Pixels().data();
            const std::size_t row = std::size_t(Width) * 4;
            for (int y = 0; y < Height; ++y) std::memcpy(Pixels + std::ptrdiff_t(y) * Pitch, from + y * row, row);
        } else if (png_image_finish_read(&Image, nullptr, Pixels, Pitch, nullptr) == 0) {
            Error = Image.message;
            return;
        }
        if (!Want.White) {
            Opaque = hasNoTransparency();
            return;
        }
        for (int y = 0; y < Height; ++y) {
            std::uint8_t* p = Pixels + std::ptrdiff_t(y) * Pitch;
            for (int x = 0; x < Width; ++x, p += 4) std::fill_n(p, 3, std::uint8_t{255});
        }
    }

private:
    bool hasNoTransparency() const {
        if (!FileHasAlpha) return true;
        for (int y = 0; y < Height; ++y) {
            const std::uint8_t* p = Pixels + std::ptrdiff_t(y) * Pitch + 3;
            std::uint8_t all = 255;
            for (int x = 0; x < Width; ++x) all &= p[std::ptrdiff_t(x) * 4];
            if (all != 255) return false;
        }
        return true;
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {
    if (TTF_Init() != 0) Log::Error("[SdlRenderer] SDL_ttf: {}", TTF_GetError());
    SDL_RendererInfo info;
    mDirectPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : mTextures) {
        destroy(entry.Plain);
        destroy(entry.White);
    }
    for (auto& [key, entry] : mTexts) destroy(entry.Image);
    destroy(mSpot.Mask);
    for (auto& [key, font] : mFonts) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    TTF_Quit();
}

void SdlRenderer::Draw(const DrawList& list) {
    ++mDrawCount;
    int width = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &mOutputHeight);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);

    // In software every pixel costs: what an opaque full-screen layer hides is not drawn.
    // Only pictures already decoded are known to be opaque.
    const auto isOpaque = [this](const DrawCommand& command) {
        if (isFlatColour(command)) return true;
        if (command.Tex == nullptr || command.Mat == nullptr || command.Mat->GetShading() != Material::Shading::Sprite) {
            return false;
        }
        const auto it = mTextures.find(command.Tex->Id());
        return it != mTextures.end() && it->second.Plain != nullptr && it->second.Opaque &&
               it->second.Revision == command.Tex->Revision();
    };
    const FirstVisible first = firstVisible(list, width, mOutputHeight, isOpaque);
    prepareTextures(list, first.Pass, first.Command);
    for (std::size_t p = first.Pass; p < list.Passes.size(); ++p) {
        const DrawPass& pass = list.Passes[p];
        const SDL_Rect clip{static_cast<int>(std::floor(pass.Viewport.X)),
                            static_cast<int>(std::floor(mOutputHeight - pass.Viewport.YMax())),
                            static_cast<int>(std::ceil(pass.Viewport.Width)),
                            static_cast<int>(std::ceil(pass.Viewport.Height))};
        SDL_RenderSetClipRect(mRenderer, &clip);
        if (pass.ClearViewport && !(first.Covered && p == first.Pass)) {
            const SDL_Color bg = toSdl(pass.Background);
            SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(mRenderer, bg.r, bg.g, bg.b, bg.a);
            SDL_RenderFillRect(mRenderer, &clip);
        }
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        const std::uint32_t end = std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount,
                                                          static_cast<std::uint32_t>(list.Commands.size()));
        const std::uint32_t begin = p == first.Pass ? std::max(pass.FirstCommand, first.Command) : pass.FirstCommand;
        for (std::uint32_t i = begin; i < end; ++i) {
            const DrawCommand& command = list.Commands[i];
            if (command.Type == DrawCommand::Kind::Text) {
                if (command.TextIndex < list.Texts.size()) drawText(list, list.Texts[command.TextIndex]);
            } else {
                drawGeometry(list, command);
            }
        }
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
    evict();
}

void SdlRenderer::drawGeometry(const DrawList& list, const DrawCommand& command) {
    if (command.VertexCount == 0 || command.IndexCount == 0) return;
    if (std::size_t(command.FirstVertex) + command.VertexCount > list.Vertices.size() ||
        std::size_t(command.FirstIndex) + command.IndexCount > list.Indices.size()) {
        return;
    }
    const Material::Shading shading = command.Mat != nullptr ? command.Mat->GetShading() : Material::Shading::Sprite;
    Color tint = command.Tint;
    SDL_Texture* texture = nullptr;
    bool uvFromBounds = false;
    bool opaque = false;
    switch (shading) {
        case Material::Shading::Sprite:
            if (command.Tex != nullptr) {
                texture = plainTexture(*command.Tex);
                opaque = texture != nullptr && mTextures[command.Tex->Id()].Opaque;
            }
            break;
        case Material::Shading::Silhouette:
            tint = multiply(command.Mat->GetVector("_Color", Vec4(Color::White())).ToColor(), tint);
            if (command.Tex != nullptr) texture = whiteTexture(*command.Tex);
            break;
        case Material::Shading::Spotlight:
            tint = multiply(command.Mat->GetVector("_Color", Vec4(Color::Black())).ToColor(), tint);
            texture = spotlightMask(*command.Mat, static_cast<int>(std::ceil(command.Bounds.Width)),
                                    static_cast<int>(std::ceil(command.Bounds.Height)));
            uvFromBounds = true;
            break;
    }
    if (command.Tex != nullptr && texture == nullptr && shading != Material::Shading::Spotlight) return;
    if (tint.A <= 0.0f) return;
    if (texture == nullptr && isUprightQuad(list, command)) {
        // A flat rectangle is a fill, far cheaper than two triangles in software; an opaque one
        // needs no blending, which makes it a plain copy of the colour.
        const Rect& b = command.Bounds;
        const SDL_FRect target{b.X, static_cast<float>(mOutputHeight) - b.YMax(), b.Width, b.Height};
        const SDL_Color c = toSdl(tint);
        SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(mRenderer, &target);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        return;
    }
    if (texture != nullptr && drawRectangle(list, command, texture, tint, uvFromBounds, opaque)) return;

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
    mScratchColors.assign(command.VertexCount, toSdl(tint));
    SDL_RenderGeometryRaw(mRenderer, texture, mScratchXy.data(), 2 * sizeof(float), mScratchColors.data(), sizeof(SDL_Color),
                          texture != nullptr ? mScratchUv.data() : nullptr, 2 * sizeof(float),
                          static_cast<int>(command.VertexCount), list.Indices.data() + command.FirstIndex,
                          static_cast<int>(command.IndexCount), sizeof(std::uint32_t));
}

bool SdlRenderer::drawRectangle(const DrawList& list, const DrawCommand& command, SDL_Texture* texture, Color tint,
                                bool wholeTexture, bool opaque) {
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
    const SDL_Color c = toSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // An opaque picture drawn upright at full alpha is a plain copy, much cheaper in software than
    // a blend; turned, its corners outside the picture must stay untouched, so it blends.
    SDL_SetTextureBlendMode(texture, opaque && c.a == 255 && angle == 0.0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(mRenderer, texture, &source, &target, angle, nullptr, flip);
    return true;
}

void SdlRenderer::drawText(const DrawList&, const DrawText& text) {
    if (text.Content.empty() || text.Tint.A <= 0.0f) return;
    const int size = std::max(1, static_cast<int>(std::lround(text.FontSize)));
    const int wrap = text.Wrap ? std::max(1, static_cast<int>(std::floor(text.Area.Width))) : 0;
    const int column = static_cast<int>(text.Alignment) % 3;
    const int row = static_cast<int>(text.Alignment) / 3;
    const std::string key = fmt::format("{}|{}|{}|{}|{}", size, text.Bold, wrap, column, text.Content);
    auto it = mTexts.find(key);
    if (it == mTexts.end()) {
        TTF_Font* f = font(text.Bold, size);
        if (f == nullptr) return;
        TTF_SetFontWrappedAlign(f, column == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                               : (column == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT));
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.Content.c_str(), white, static_cast<Uint32>(wrap))
                                        : TTF_RenderUTF8_Blended(f, text.Content.c_str(), white);
        if (surface == nullptr) {
            Log::Error("[SdlRenderer] text '{}' not rendered: {}", text.Content, TTF_GetError());
            return;
        }
        TextEntry entry{upload(mRenderer, surface), surface->w, surface->h, 0};
        SDL_FreeSurface(surface);
        if (entry.Image == nullptr) return;
        it = mTexts.emplace(key, entry).first;
    }
    TextEntry& entry = it->second;
    entry.LastDraw = mDrawCount;
    const Rect& area = text.Area;
    const float w = static_cast<float>(entry.Width);
    const float h = static_cast<float>(entry.Height);
    const float x = column == 0 ? area.X : (column == 1 ? area.X + (area.Width - w) * 0.5f : area.XMax() - w);
    const float top = row == 0 ? area.YMax() : (row == 1 ? area.Y + (area.Height + h) * 0.5f : area.Y + h);
    const SDL_FRect target{x, static_cast<float>(mOutputHeight) - top, w, h};
    const SDL_Color c = toSdl(text.Tint);
    SDL_SetTextureColorMod(entry.Image, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry.Image, c.a);
    SDL_RenderCopyF(mRenderer, entry.Image, nullptr, &target);
}

void SdlRenderer::prepareTextures(const DrawList& list, std::size_t firstPass, std::uint32_t firstCommand) {
    std::vector<Wanted> wanted;
    for (std::size_t p = firstPass; p < list.Passes.size(); ++p) {
        const DrawPass& pass = list.Passes[p];
        const std::uint32_t end = std::min<std::uint32_t>(pass.FirstCommand + pass.CommandCount,
                                                          static_cast<std::uint32_t>(list.Commands.size()));
        for (std::uint32_t i = p == firstPass ? std::max(pass.FirstCommand, firstCommand) : pass.FirstCommand; i < end; ++i) {
            const DrawCommand& command = list.Commands[i];
            if (command.Type == DrawCommand::Kind::Text || command.Tex == nullptr || command.VertexCount == 0 ||
                command.IndexCount == 0) {
                continue;
            }
            const Material::Shading shading = command.Mat != nullptr ? command.Mat->GetShading() : Material::Shading::Sprite;
            if (shading == Material::Shading::Spotlight) continue;
            TextureEntry& entry = entryFor(*command.Tex);
            if (entry.Failed) continue;
            const bool white = shading == Material::Shading::Silhouette;
            const auto listed = [&](bool w) {
                return std::any_of(wanted.begin(), wanted.end(),
                                   [&](const Wanted& x) { return x.Source->Id() == command.Tex->Id() && x.White == w; });
            };
            if (entry.Plain == nullptr && !listed(false)) wanted.push_back({command.Tex, false});
            if (white && entry.White == nullptr && !listed(true)) wanted.push_back({command.Tex, true});
        }
    }
    if (!wanted.empty()) makeTextures(wanted);
}

void SdlRenderer::makeTextures(std::span<const Wanted> wanted) {
    // Biggest first: the largest picture decides when the batch ends, so it starts at once.
    std::vector<Wanted> order(wanted.begin(), wanted.end());
    std::stable_sort(order.begin(), order.end(), [](const Wanted& a, const Wanted& b) {
        return std::int64_t{a.Source->Width()} * a.Source->Height() > std::int64_t{b.Source->Width()} * b.Source->Height();
    });
    std::vector<Decode> jobs(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) jobs[i].Want = order[i];

    // Workers take jobs in order and wait for the render thread to have begun each one (made its
    // texture), so decoding the biggest overlaps making the textures of the others.
    std::atomic<std::size_t> begun{0};
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next.fetch_add(1); i < jobs.size(); i = next.fetch_add(1)) {
            for (std::size_t b = begun.load(); b <= i; b = begun.load()) begun.wait(b);
            jobs[i].Run();
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min<std::size_t>({jobs.size() - 1, cores - 1, MAX_DECODE_WORKERS});
    {
        std::vector<std::jthread> threads;
        threads.reserve(workers);
        for (std::size_t t = 0; t < workers; ++t) {
            try {
                threads.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // fewer hands; the render thread decodes what is left
            }
        }
        for (Decode& job : jobs) {
            // Every job is counted as begun, or a worker waiting for it would wait for ever.
            try {
                beginDecode(job);
            } catch (const std::exception& e) {
                job.Error = e.what();
            }
            begun.fetch_add(1);
            begun.notify_all();
        }
        work();
    }
    for (Decode& job : jobs) finishDecode(job);
}

void SdlRenderer::beginDecode(Decode& job) {
    const Texture& texture = *job.Want.Source;
    if (texture.Source() == Texture::SourceKind::Pixels) {
        job.Width = texture.Width();
        job.Height = texture.Height();
        if (texture.Pixels().empty() || texture.Pixels().size() != std::size_t(job.Width) * job.Height * 4) {
            job.Error = "its pixels do not match its size";
            return;
        }
    } else {
        auto bytes = texture.LoadEncoded();
        if (!bytes || bytes->empty()) {
            job.Error = "no bytes to decode";
            return;
        }
        job.Encoded = std::move(*bytes);
        job.Image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_memory(&job.Image, job.Encoded.data(), job.Encoded.size()) == 0) {
            job.Error = job.Image.message;
            return;
        }
        if (job.Image.width > MAX_SIDE || job.Image.height > MAX_SIDE) {
            job.Error = fmt::format("{} × {} pixels is too large", job.Image.width, job.Image.height);
            return;
        }
        job.FileHasAlpha = (job.Image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        // Straight alpha, rows from the top: SDL_PIXELFORMAT_RGBA32's byte order.
        job.Image.format = PNG_FORMAT_RGBA;
        job.Width = static_cast<int>(job.Image.width);
        job.Height = static_cast<int>(job.Image.height);
    }
    // A streaming texture of the software renderer hands out its own pixels to write, so the
    // picture is decoded once into the memory it is drawn from; other renderers keep pictures out
    // of reach, and get theirs uploaded from a buffer.
    job.Target = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32,
                                   mDirectPixels ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, job.Width,
                                   job.Height);
    if (job.Target == nullptr) {
        job.Error = SDL_GetError();
        return;
    }
    if (mDirectPixels) {
        void* pixels = nullptr;
        if (SDL_LockTexture(job.Target, nullptr, &pixels, &job.Pitch) != 0) {
            job.Error = SDL_GetError();
            return;
        }
        job.Pixels = static_cast<std::uint8_t*>(pixels);
    } else {
        job.Pitch = job.Width * 4;
        job.Buffer.resize(std::size_t(job.Pitch) * job.Height);
        job.Pixels = job.Buffer.data();
    }
}

void SdlRenderer::finishDecode(Decode& job) {
    if (job.Target != nullptr) {
        if (mDirectPixels && job.Pixels != nullptr) SDL_UnlockTexture(job.Target);
        if (job.Error.empty() && !mDirectPixels && SDL_UpdateTexture(job.Target, nullptr, job.Buffer.data(), job.Pitch) != 0) {
            job.Error = SDL_GetError();
        }
        if (!job.Error.empty()) destroy(job.Target);
    }
    TextureEntry& entry = entryFor(*job.Want.Source);
    if (job.Target == nullptr) {
        if (!job.Want.White) {
            entry.Failed = true;
            destroy(entry.White);
            Log::Error("[SdlRenderer] texture '{}' could not be decoded: {}", job.Want.Source->Name(), job.Error);
        }
        return;
    }
    configure(job.Target);
    if (entry.Failed) {
        destroy(job.Target);  // the white copy of a picture whose plain one failed
        return;
    }
    destroy(job.Want.White ? entry.White : entry.Plain);
    (job.Want.White ? entry.White : entry.Plain) = job.Target;
    if (!job.Want.White) entry.Opaque = job.Opaque;
}

SdlRenderer::TextureEntry& SdlRenderer::entryFor(const Texture& texture) {
    TextureEntry& entry = mTextures[texture.Id()];
    if (entry.Revision != texture.Revision()) {
        destroy(entry.Plain);
        destroy(entry.White);
        entry.Failed = false;
        entry.Opaque = false;
        entry.Revision = texture.Revision();
    }
    return entry;
}

SDL_Texture* SdlRenderer::plainTexture(const Texture& texture) {
    TextureEntry& entry = entryFor(texture);
    entry.LastDraw = mDrawCount;
    if (entry.Plain == nullptr && !entry.Failed) {
        const Wanted wanted{&texture, false};
        makeTextures({&wanted, 1});
    }
    return entry.Plain;
}

SDL_Texture* SdlRenderer::whiteTexture(const Texture& texture) {
    if (plainTexture(texture) == nullptr) return nullptr;
    TextureEntry& entry = mTextures[texture.Id()];
    if (entry.White == nullptr) {
        const Wanted wanted{&texture, true};
        makeTextures({&wanted, 1});
    }
    return entry.White;
}

SDL_Texture* SdlRenderer::spotlightMask(const Material& material, int width, int height) {
    const int w = std::max(1, (width + SPOT_MASK_DIVISOR - 1) / SPOT_MASK_DIVISOR);
    const int h = std::max(1, (height + SPOT_MASK_DIVISOR - 1) / SPOT_MASK_DIVISOR);
    if (mSpot.Mask != nullptr && mSpot.Source == &material && mSpot.Revision == material.Revision() &&
        mSpot.Width == w && mSpot.Height == h) {
        return mSpot.Mask;
    }
    destroy(mSpot.Mask);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        // Rows run top-down; the material's coordinates run from -1 (bottom) to 1 (top).
        const float py = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2.0f;
        for (int x = 0; x < w; ++x) {
            const float px = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2.0f - 1.0f;
            Uint8* p = row + x * 4;
            std::fill_n(p, 3, Uint8{255});
            p[3] = channel(material.SpotlightCoverage({px, py}));
        }
    }
    SDL_UnlockSurface(surface);
    mSpot = {upload(mRenderer, surface), &material, material.Revision(), w, h};
    SDL_FreeSurface(surface);
    if (mSpot.Mask != nullptr) SDL_SetTextureScaleMode(mSpot.Mask, SDL_ScaleModeLinear);
    return mSpot.Mask;
}

_TTF_Font* SdlRenderer::font(bool bold, int size) {
    auto [it, added] = mFonts.try_emplace({bold, size}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(bold ? BOLD_FONT : REGULAR_FONT, size);
        if (it->second == nullptr) Log::Error("[SdlRenderer] font not opened: {}", TTF_GetError());
    }
    return it->second;
}

void SdlRenderer::evict() {
    const int oldest = mDrawCount - EVICT_AFTER_DRAWS;
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (it->second.LastDraw >= oldest) {
            ++it;
            continue;
        }
        destroy(it->second.Plain);
        destroy(it->second.White);
        it = mTextures.erase(it);
    }
    for (auto it = mTexts.begin(); it != mTexts.end();) {
        if (it->second.LastDraw >= oldest) {
            ++it;
            continue;
        }
        destroy(it->second.Image);
        it = mTexts.erase(it);
    }
}

}  // namespace engine
