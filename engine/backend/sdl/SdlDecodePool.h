// Turns pictures (PNG bytes, or RGBA pixels made in code) into SDL textures, several at once:
// a batch is decoded biggest first on worker threads beside the render thread, which creates
// every SDL texture itself, hands each to the workers as soon as it exists, and gets them all back
// once the last is decoded. With the software renderer a texture's pixels are ordinary memory, so
// PNGs are decoded straight into them; an accelerated renderer gets each picture uploaded from
// the decoder's buffer. In software, pictures are kept in the output's own channel order, so that
// copying one is a plain copy of memory, and a picture without alpha (an opaque PNG) in the
// output's very format. A white copy (the silhouette's alpha mask) keeps the alpha and makes
// every colour white.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class SdlDecodePool final {
public:
    /// Threads that decode beside the render thread: the biggest picture bounds a batch's time
    /// whatever the count, so a few are enough.
    static constexpr unsigned MAX_DECODE_WORKERS = 3;

    struct Wanted final {
        const Texture* Source = nullptr;
        bool White = false;  // the white copy rather than the picture itself
    };
    struct Made final {
        Wanted Want;
        SDL_Texture* Image = nullptr;  // the caller's; none when it could not be made, and Error says why
        bool Opaque = false;           // every texel fully opaque (plain copies only)
        std::string Error;
    };

    /// The renderer must outlive the pool; outputFormat is the SDL pixel format it draws into.
    SdlDecodePool(SDL_Renderer* renderer, std::uint32_t outputFormat);

    /// Makes a texture of each picture, in the order they were made (biggest first). A picture
    /// that cannot be made (undecodable, larger than 16384 pixels a side, pixels that do not
    /// match its size) comes back with its reason and no texture.
    std::vector<Made> Make(std::span<const Wanted> wanted);
    /// Textures are plain memory that a decoder writes into: a software renderer.
    bool DirectPixels() const { return mDirectPixels; }
    /// The output's format without alpha, which opaque pictures take; 0 when it has none.
    std::uint32_t OpaqueFormat() const { return mOpaqueFormat; }

private:
    struct Job;
    void begin(Job& job);
    void finish(Job& job);

    SDL_Renderer* mRenderer;
    bool mDirectPixels = false;
    std::uint32_t mPictureFormat;     // pictures with alpha, in the output's channel order
    std::uint32_t mOpaqueFormat = 0;  // pictures without: the output's format, when it has one
    int mPngFormat;                   // libpng's name for mPictureFormat's byte order
};

}  // namespace engine
