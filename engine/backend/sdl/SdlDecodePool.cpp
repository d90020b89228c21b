#include "engine/backend/sdl/SdlDecodePool.h"

#include "engine/backend/sdl/SdlTextures.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {
namespace {

// The largest side a picture may claim, as for Texture's own reading of PNG headers.
constexpr png_uint_32 MAX_SIDE = 16384;

}  // namespace

// One picture to turn into an SDL texture. Begun and finished on the render thread, which owns
// the SDL objects; decoded on any thread in between, touching only its own fields and pixels.
struct SdlDecodePool::Job final {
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
    Uint32 Format = SDL_PIXELFORMAT_RGBA32;  // the texture's; raw pixels come as RGBA bytes
    bool Opaque = false;

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() { png_image_free(&Image); }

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

SdlDecodePool::SdlDecodePool(SDL_Renderer* renderer, std::uint32_t outputFormat)
    : mRenderer(renderer), mPictureFormat(SDL_PIXELFORMAT_RGBA32), mPngFormat(PNG_FORMAT_RGBA) {
    SDL_RendererInfo info;
    mDirectPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!mDirectPixels) return;
    // SDL copies between surfaces of one format with memcpy, and converts between any two others
    // pixel by pixel: pictures take the output's channel order, and without alpha its format.
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (SDL_PixelFormatEnumToMasks(outputFormat, &bits, &r, &g, &b, &a) == SDL_FALSE || bits != 32) return;
    for (const auto& [format, png] : {std::pair{Uint32{SDL_PIXELFORMAT_BGRA32}, PNG_FORMAT_BGRA},
                                     std::pair{Uint32{SDL_PIXELFORMAT_RGBA32}, PNG_FORMAT_RGBA}}) {
        int pb = 0;
        Uint32 pr = 0, pg = 0, pbl = 0, pa = 0;
        SDL_PixelFormatEnumToMasks(format, &pb, &pr, &pg, &pbl, &pa);
        if (pr != r || pg != g || pbl != b) continue;
        mPictureFormat = format;
        mPngFormat = png;
        mOpaqueFormat = SDL_MasksToPixelFormatEnum(32, r, g, b, 0);
        return;
    }
}

std::vector<SdlDecodePool::Made> SdlDecodePool::Make(std::span<const Wanted> wanted) {
    // Biggest first: the largest picture decides when the batch ends, so it starts at once.
    std::vector<Wanted> order(wanted.begin(), wanted.end());
    std::stable_sort(order.begin(), order.end(), [](const Wanted& a, const Wanted& b) {
        return std::int64_t{a.Source->Width()} * a.Source->Height() > std::int64_t{b.Source->Width()} * b.Source->Height();
    });
    std::vector<Job> jobs(order.size());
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
        for (Job& job : jobs) {
            // Every job is counted as begun, or a worker waiting for it would wait for ever.
            try {
                begin(job);
            } catch (const std::exception& e) {
                job.Error = e.what();
            }
            begun.fetch_add(1);
            begun.notify_all();
        }
        work();
    }
    std::vector<Made> made;
    made.reserve(jobs.size());
    for (Job& job : jobs) {
        finish(job);
        made.push_back({job.Want, job.Target, job.Opaque, std::move(job.Error)});
    }
    return made;
}

void SdlDecodePool::begin(Job& job) {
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
        // Straight alpha, rows from the top, in the texture's byte order (an opaque picture's
        // unused fourth byte gets libpng's full alpha).
        job.Image.format = static_cast<png_uint_32>(mPngFormat);
        job.Width = static_cast<int>(job.Image.width);
        job.Height = static_cast<int>(job.Image.height);
        job.Format = mPictureFormat;
        if (!job.FileHasAlpha && !job.Want.White && mOpaqueFormat != 0) job.Format = mOpaqueFormat;
    }
    // A streaming texture of the software renderer hands out its own pixels to write, so the
    // picture is decoded once into the memory it is drawn from; other renderers keep pictures out
    // of reach, and get theirs uploaded from a buffer.
    job.Target = SDL_CreateTexture(mRenderer, job.Format,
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

void SdlDecodePool::finish(Job& job) {
    if (job.Target == nullptr) return;
    if (mDirectPixels && job.Pixels != nullptr) SDL_UnlockTexture(job.Target);
    if (job.Error.empty() && !mDirectPixels && SDL_UpdateTexture(job.Target, nullptr, job.Buffer.data(), job.Pitch) != 0) {
        job.Error = SDL_GetError();
    }
    if (!job.Error.empty()) {
        SdlTextures::Destroy(job.Target);
        return;
    }
    SdlTextures::Configure(job.Target);
}

}  // namespace engine
