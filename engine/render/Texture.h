// An image the renderer can draw: an id, a size in pixels and where its pixels come from.
//
// Decoding is lazy and belongs to the backend that draws: a texture made from a package file or
// a bundle entry only knows how to fetch its encoded bytes (PNG), and its size, which comes from
// the caller or from the PNG header, so the headless backend never decodes a pixel. A texture
// made in code holds its RGBA pixels (straight alpha, rows from the top); replacing them bumps
// its revision so that a backend re-uploads it; one painted in code is painted the first time its
// pixels are asked for (by the backend that draws it: headless, never). Ids are unique within
// the process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class IResources;

class Texture final {
public:
    enum class SourceKind { PackageFile, BundleEntry, Pixels };
    using Bytes = std::vector<std::uint8_t>;
    using ByteLoader = std::function<std::optional<Bytes>()>;
    /// Makes width × height × 4 bytes of RGBA.
    using Painter = std::function<Bytes()>;

    struct PixelSize final {
        int Width = 0;
        int Height = 0;
        constexpr bool operator==(const PixelSize&) const = default;
    };

    /// A file of the application package (full relative path, extension included), read through
    /// resources when the backend asks for it. Width and height 0: read from the PNG header now;
    /// an unreadable or non-PNG file leaves the size 0 × 0 and logs an error.
    static std::shared_ptr<Texture> FromPackageFile(const IResources& resources, std::string path, int width = 0,
                                                    int height = 0);
    /// An encoded image held in memory (a bundle entry); the size is read from its PNG header.
    static std::shared_ptr<Texture> FromEncoded(std::string name, Bytes encoded);
    /// Pixels made in code: width × height × 4 bytes of RGBA.
    static std::shared_ptr<Texture> FromPixels(std::string name, int width, int height, Bytes rgba);
    /// Pixels made in code when first asked for (from any thread, once); a painter that makes
    /// the wrong byte count leaves the texture without pixels (logged).
    static std::shared_ptr<Texture> FromPainter(std::string name, int width, int height, Painter paint);

    /// The size stored in a PNG's IHDR chunk (the first 24 bytes); nothing when the bytes are not
    /// a PNG or the size is zero or absurd.
    static std::optional<PixelSize> ReadPngSize(std::span<const std::uint8_t> bytes);

    std::uint64_t Id() const { return mId; }
    const std::string& Name() const { return mName; }
    SourceKind Source() const { return mSource; }
    int Width() const { return mSize.Width; }
    int Height() const { return mSize.Height; }
    PixelSize Size() const { return mSize; }

    /// The encoded bytes for a backend to decode (package file or bundle entry); nothing for a
    /// texture made from pixels or when the source cannot be read (logged).
    std::optional<Bytes> LoadEncoded() const;
    /// The RGBA pixels of a texture made in code; empty for the other sources.
    const Bytes& Pixels() const;
    /// Replaces the pixels of a texture made in code (same size) and bumps the revision.
    /// False (nothing changed) for another source or a wrong byte count.
    bool SetPixels(Bytes rgba);
    /// Bumped each time the pixels change.
    std::uint64_t Revision() const { return mRevision; }

    Texture(SourceKind source, std::string name, PixelSize size, ByteLoader loader, Bytes pixels);

private:
    std::uint64_t mId;
    SourceKind mSource;
    std::string mName;
    PixelSize mSize;
    ByteLoader mLoader;
    Painter mPainter;
    mutable std::once_flag mPainted;
    // Filled once by the painter, if there is one, under mPainted.
    mutable Bytes mPixels;
    std::uint64_t mRevision = 0;
};

}  // namespace engine
