/*
 * These tests check where a texture gets its size and pixels: from a PNG header, from the caller,
 * from bytes made in code or from a painter run on demand. An in-memory resource store counts
 * reads, which shows when a package texture really goes back to its file. The last test carries
 * texture sizes on into the UV rectangle and local bounds of a sprite.
 */
#include "engine/render/Texture.h"

#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Builds the first 29 bytes of a PNG: signature, IHDR length and type, then width and height with
// the highest byte first. A width of 300 becomes 0, 0, 1, 44.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    b.insert(b.end(), {8, 6, 0, 0, 0});  // the rest of IHDR: never read
    return b;
}

class FileResources final : public IResources {
public:
    std::map<std::string, std::vector<std::uint8_t>> Files;
    // Mutable because LoadFile is const; failed lookups are counted too.
    mutable int Reads = 0;
    std::optional<std::string> LoadText(std::string_view) const override { return std::nullopt; }
    std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view path) const override {
        ++Reads;
        auto it = Files.find(std::string(path));
        if (it == Files.end()) return std::nullopt;
        return it->second;
    }
    std::string Location() const override { return "memory"; }
};

TEST(Texture, SizeComesFromThePngHeader) {
    EXPECT_EQ(Texture::ReadPngSize(pngHeader(2048, 1536)), (Texture::PixelSize{2048, 1536}));

    auto badType = pngHeader(4, 4);
    // Byte 12 is the first letter of the chunk type, after 8 signature bytes and 4 length bytes.
    badType[12] = 'X';
    auto badSignature = pngHeader(4, 4);
    badSignature[1] = 'Q';
    auto truncated = pngHeader(4, 4);
    // The height ends at byte 24, so 23 bytes is the longest input that still lacks part of it.
    truncated.resize(23);
    // The last entry is one more than a signed 32-bit integer can hold, which is also beyond the
    // PNG limit for a dimension.
    const std::vector<std::vector<std::uint8_t>> refused = {
        {}, truncated, badType, badSignature,
        pngHeader(0, 10), pngHeader(10, 0), pngHeader(0x80000000u, 1)};
    for (const auto& bytes : refused) EXPECT_FALSE(Texture::ReadPngSize(bytes).has_value());
}

TEST(Texture, PackageFileIsReadForItsSizeAndAgainOnlyWhenTheBackendAsks) {
    FileResources files;
    files.Files["bundles/a.png"] = pngHeader(300, 200);
    auto texture = Texture::FromPackageFile(files, "bundles/a.png");
    EXPECT_EQ(texture->Size(), (Texture::PixelSize{300, 200}));
    EXPECT_EQ(files.Reads, 1);
    EXPECT_EQ(texture->LoadEncoded(), files.Files["bundles/a.png"]);
    EXPECT_EQ(files.Reads, 2);

    // This path is not in the store, so the size can only come from the arguments.
    auto sized = Texture::FromPackageFile(files, "bundles/b.png", 64, 32);
    EXPECT_EQ(sized->Size(), (Texture::PixelSize{64, 32}));
    EXPECT_EQ(files.Reads, 2);  // a size from the caller needs no read
    EXPECT_FALSE(sized->LoadEncoded().has_value());  // missing: nothing, logged
    EXPECT_NE(texture->Id(), sized->Id());
}

TEST(Texture, PixelsMadeInCodeBumpTheRevisionWhenReplaced) {
    // Four bytes per pixel: 2 * 1 * 4 = 8. The 4-byte replacement below is refused and must not
    // count as a revision.
    auto texture = Texture::FromPixels("dot", 2, 1, std::vector<std::uint8_t>(8, 255));
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Revision(), 0u);
    EXPECT_FALSE(texture->SetPixels(std::vector<std::uint8_t>(4, 0)));
    EXPECT_TRUE(texture->SetPixels(std::vector<std::uint8_t>(8, 0)));
    EXPECT_EQ(texture->Revision(), 1u);
    EXPECT_FALSE(texture->LoadEncoded().has_value());

    // 3 * 3 * 4 = 36 bytes are needed, so 8 leave a texture of size 0 by 0.
    auto wrong = Texture::FromPixels("bad", 3, 3, std::vector<std::uint8_t>(8, 0));
    EXPECT_EQ(wrong->Size(), (Texture::PixelSize{0, 0}));
}

// A painted texture costs nothing until its pixels are asked for, is painted once however many
// threads ask, and a painter that makes the wrong count leaves it without pixels.
TEST(Texture, PixelsPaintedInCodeArePaintedOnceWhenFirstAskedFor) {
    // Atomic because the painter runs on whichever asking thread gets there first; declared before
    // the texture, whose painter holds a reference to it.
    std::atomic<int> paints = 0;
    auto texture = Texture::FromPainter("glow", 2, 1, [&paints] {
        ++paints;
        return std::vector<std::uint8_t>(8, 7);
    });
    EXPECT_EQ(texture->Size(), (Texture::PixelSize{2, 1}));
    EXPECT_EQ(paints, 0);
    std::vector<std::thread> askers;
    for (int i = 0; i < 4; ++i) askers.emplace_back([&texture] { EXPECT_EQ(texture->Pixels().size(), 8u); });
    for (auto& asker : askers) asker.join();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(texture->Pixels()[0], 7);
    EXPECT_TRUE(texture->SetPixels(std::vector<std::uint8_t>(8, 0)));
    EXPECT_EQ(texture->Pixels()[0], 0);
    // Replacing the pixels must not bring the painter back.
    EXPECT_EQ(paints, 1);

    auto wrong = Texture::FromPainter("bad", 3, 3, [] { return std::vector<std::uint8_t>(8, 0); });
    EXPECT_TRUE(wrong->Pixels().empty());
    // 36 bytes is the right count for 3 by 3, yet it is refused once the painter has failed.
    EXPECT_FALSE(wrong->SetPixels(std::vector<std::uint8_t>(36, 0)));
}

TEST(Sprite, RectangleAndPivotGiveLocalBoundsAndUv) {
    auto texture = Texture::FromPixels("sheet", 200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 0));
    const Sprite part(texture, {50, 25, 100, 50}, {0.0f, 1.0f});
    // The pixel rectangle divided by the texture size: 50/200, 25/100, 100/200 and 50/100.
    EXPECT_EQ(part.UvRect(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    // The pivot is a fraction of the sprite's size and becomes the local origin: the lower edge is
    // at -1.0 * 50 = -50 and the left edge at -0.0 * 100 = 0.
    EXPECT_EQ(part.LocalBounds(), (Rect{0, -50, 100, 50}));
    const Sprite whole(texture);
    EXPECT_EQ(whole.PixelRect(), (Rect{0, 0, 200, 100}));
    // Without a given pivot the origin is the centre, half of 200 and of 100 away from the edges.
    EXPECT_EQ(whole.LocalBounds(), (Rect{-100, -50, 200, 100}));
}

}  // namespace
}  // namespace engine
