/*
 * Makes textures from package files, encoded bytes or RGBA pixels, and serves whichever form the
 * source has. The factories settle the size up front, from the arguments or the PNG header, and
 * store a callable that fetches or paints later. Bytes that cannot be used are logged and still
 * give a texture, of size 0 × 0, so callers get an object and not null. A painted texture fills
 * its pixels on the first Pixels call, and SetPixels goes through that same call before it
 * replaces them.
 */
#include "engine/render/Texture.h"

#include "engine/io/Resources.h"
#include "engine/log/Log.h"

#include <array>
#include <atomic>
#include <cstring>

namespace engine {
namespace {

// Atomic, so textures made on different threads still get distinct ids; the count starts at 1.
std::atomic<std::uint64_t> gNextId{1};

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// PNG allows 2^31 - 1 per side; nothing we draw comes near this, and a larger claim is a lie.
constexpr std::uint32_t MAX_SIDE = 16384;

// Each byte is widened to 32 unsigned bits before its shift, so a high first byte cannot reach a
// sign bit. The bytes 0, 0, 1, 0 give 256.
std::uint32_t readBigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

}  // namespace

Texture::Texture(SourceKind source, std::string name, PixelSize size, ByteLoader loader, Bytes pixels)
    : mId(gNextId.fetch_add(1)),
      mSource(source),
      mName(std::move(name)),
      mSize(size),
      mLoader(std::move(loader)),
      mPixels(std::move(pixels)) {}

std::optional<Texture::PixelSize> Texture::ReadPngSize(std::span<const std::uint8_t> bytes) {
    // signature (8), chunk length (4) = 13, chunk type "IHDR" (4), width (4), height (4)
    if (bytes.size() < 24) return std::nullopt;
    if (!std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin())) return std::nullopt;
    if (readBigEndian(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t w = readBigEndian(bytes.data() + 16);
    const std::uint32_t h = readBigEndian(bytes.data() + 20);
    // The upper bound also keeps both casts to int in range: a side of 16384 passes, 16385 does
    // not.
    if (w == 0 || h == 0 || w > MAX_SIDE || h > MAX_SIDE) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

std::shared_ptr<Texture> Texture::FromPackageFile(const IResources& resources, std::string path, int width,
                                                  int height) {
    PixelSize size{width, height};
    // One side that is not positive is enough to take both from the header: 256 × 0 drops the 256
    // as well.
    if (width <= 0 || height <= 0) {
        size = {};
        const auto bytes = resources.LoadFile(path);
        if (!bytes) {
            Log::Error("[Texture] missing package file '{}'", path);
        } else if (auto read = ReadPngSize(*bytes)) {
            size = *read;
        } else {
            Log::Error("[Texture] not a PNG image: '{}'", path);
        }
    }
    // Only the address is kept, so resources must outlive the last LoadEncoded call on this
    // texture.
    const IResources* source = &resources;
    ByteLoader loader = [source, path]() -> std::optional<Bytes> {
        auto bytes = source->LoadFile(path);
        if (!bytes) Log::Error("[Texture] missing package file '{}'", path);
        return bytes;
    };
    return std::make_shared<Texture>(SourceKind::PackageFile, path, size, std::move(loader), Bytes{});
}

std::shared_ptr<Texture> Texture::FromEncoded(std::string name, Bytes encoded) {
    PixelSize size{};
    if (auto read = ReadPngSize(encoded)) {
        size = *read;
    } else {
        Log::Error("[Texture] not a PNG image: '{}'", name);
    }
    // The loader shares one stored copy, so copying the std::function does not copy the image.
    // Each call still returns its own copy, which leaves the stored bytes intact for a later load.
    auto shared = std::make_shared<const Bytes>(std::move(encoded));
    ByteLoader loader = [shared]() -> std::optional<Bytes> { return *shared; };
    return std::make_shared<Texture>(SourceKind::BundleEntry, std::move(name), size, std::move(loader), Bytes{});
}

std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height, Bytes rgba) {
    // Widening before the multiplication keeps large sizes from overflowing int. A 2 × 3 image
    // needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("[Texture] '{}': {} bytes do not make {}x{} RGBA pixels", name, rgba.size(), width, height);
        return std::make_shared<Texture>(SourceKind::Pixels, std::move(name), PixelSize{}, nullptr, Bytes{});
    }
    return std::make_shared<Texture>(SourceKind::Pixels, std::move(name), PixelSize{width, height}, nullptr,
                                     std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromPainter(std::string name, int width, int height, Painter paint) {
    // An empty byte list cannot fill a positive size, so FromPixels logs the error and returns the
    // 0 × 0 texture.
    if (width <= 0 || height <= 0 || !paint) return FromPixels(std::move(name), width, height, Bytes{});
    auto texture = std::make_shared<Texture>(SourceKind::Pixels, std::move(name), PixelSize{width, height}, nullptr,
                                             Bytes{});
    texture->mPainter = std::move(paint);
    return texture;
}

const Texture::Bytes& Texture::Pixels() const {
    if (mPainter) {
        // Threads that arrive during the painting wait here until it ends. A wrong byte count uses
        // up the flag too, so the painter is not run again; a painter that throws leaves the flag
        // unset and the next call tries once more.
        std::call_once(mPainted, [this] {
            Bytes painted = mPainter();
            const auto expected = static_cast<std::size_t>(mSize.Width) * static_cast<std::size_t>(mSize.Height) * 4;
            if (painted.size() == expected) {
                mPixels = std::move(painted);
            } else {
                Log::Error("[Texture] '{}': painted {} bytes, not {}x{} RGBA pixels", mName, painted.size(), mSize.Width,
                           mSize.Height);
            }
        });
    }
    return mPixels;
}

std::optional<Texture::Bytes> Texture::LoadEncoded() const {
    if (!mLoader) return std::nullopt;
    return mLoader();
}

bool Texture::SetPixels(Bytes rgba) {
    // Pixels() runs a pending painter first. That gives a size to compare with, and keeps a later
    // first paint from overwriting the new bytes.
    if (mSource != SourceKind::Pixels || rgba.size() != Pixels().size()) return false;
    mPixels = std::move(rgba);
    ++mRevision;
    return true;
}

}  // namespace engine
