/*
 * Checks that a batch of pictures comes back as renderer textures with the right pixels, order,
 * opacity and errors. One helper builds a picture of a single colour, the other reads a pixel back
 * through the software renderer. Make takes raw pointers to the pictures, and the tests destroy
 * the SDL textures it returns.
 */
#include "engine/backend/sdl/SdlDecodePool.h"

#include "engine/render/Texture.h"
#include "tests/engine/backend/SoftwareSurface.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// side × side pixels of one colour; the first pixel takes firstAlpha.
std::shared_ptr<Texture> flat(std::string name, int side, std::uint32_t rgb, std::uint8_t firstAlpha = 255) {
    Texture::Bytes rgba(std::size_t(side) * side * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(rgb >> 16);
        rgba[i + 1] = static_cast<std::uint8_t>(rgb >> 8);
        rgba[i + 2] = static_cast<std::uint8_t>(rgb);
        rgba[i + 3] = 255;
    }
    // Byte 3 is the first pixel's alpha; a single value below 255 is enough to make the whole
    // picture count as not opaque.
    rgba[3] = firstAlpha;
    return Texture::FromPixels(std::move(name), side, side, std::move(rgba));
}

// The texture's pixel at (x, y) as the software renderer copies it onto the surface.
std::uint32_t pixelOf(const testing::SoftwareSurface& surface, SDL_Texture* texture, int x, int y) {
    SDL_SetRenderDrawColor(surface.Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(surface.Renderer());
    // Without blending the texel's colour arrives as it is, even where its alpha is low.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect one{x, y, 1, 1};
    const SDL_Rect to{0, 0, 1, 1};
    SDL_RenderCopy(surface.Renderer(), texture, &one, &to);
    // The copy may still be queued; reading the surface before the flush could give the old pixel.
    SDL_RenderFlush(surface.Renderer());
    return *static_cast<const std::uint32_t*>(surface.Surface()->pixels) & 0xffffff;
}

// More pictures than workers, broken ones among them: every picture comes back once, biggest
// first, each in a texture of its own holding its own pixels, or with the reason it has none.
TEST(SdlDecodePool, HandsBackEveryPictureOfABatchInItsOwnTexture) {
    testing::SoftwareSurface surface;
    SdlDecodePool pool(surface.Renderer(), testing::SoftwareSurface::FORMAT);
    ASSERT_TRUE(pool.DirectPixels());
    // Wanted holds raw pointers, so this vector keeps the pictures alive through Make and the
    // checks after it.
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<SdlDecodePool::Wanted> wanted;
    const std::uint32_t colours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0x00ffff, 0xff00ff, 0x808080};
    const char* names[] = {"p0", "p1", "p2", "p3", "p4", "p5", "p6"};
    for (int i = 0; i < 7; ++i) {
        // The sides come out as 4, 19, 13, 7, 22, 16 and 10: no two alike and not in order of
        // size, so the order of the result can't be that of the request by chance.
        textures.push_back(flat(names[i], 4 + 3 * ((i * 5) % 7), colours[i]));
        wanted.push_back({textures.back().get(), false});
    }
    textures.push_back(Texture::FromEncoded("garbage", {1, 2, 3, 4}));
    wanted.push_back({textures.back().get(), false});
    // Ten bytes where 8 × 8 pixels of four bytes need 256.
    textures.push_back(Texture::FromPixels("short", 8, 8, Texture::Bytes(10)));
    wanted.push_back({textures.back().get(), false});

    const auto made = pool.Make(wanted);
    ASSERT_EQ(made.size(), wanted.size());
    // The sizes match and no source repeats, which together prove that each picture came back
    // exactly once.
    std::set<const Texture*> seen;
    long long lastArea = -1;
    for (const auto& m : made) {
        const Texture& t = *m.Want.Source;
        EXPECT_TRUE(seen.insert(&t).second) << t.Name() << " came back twice";
        const long long area = static_cast<long long>(t.Width()) * t.Height();
        if (lastArea >= 0) {
            EXPECT_LE(area, lastArea) << t.Name() << " is not in biggest-first order";
        }
        lastArea = area;
        // A broken picture still takes its place in the result and in the order; only its image is
        // missing, and the reason stands in Error.
        if (t.Name() == "garbage" || t.Name() == "short") {
            EXPECT_EQ(m.Image, nullptr) << t.Name();
            EXPECT_FALSE(m.Error.empty()) << t.Name();
            continue;
        }
        ASSERT_NE(m.Image, nullptr) << t.Name() << ": " << m.Error;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(m.Image, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, t.Width()) << t.Name();
        EXPECT_EQ(h, t.Height()) << t.Name();
        // The digit in the name leads back to the colour, whatever place the picture has in the
        // result.
        const int index = t.Name()[1] - '0';
        // The last pixel is read because a picture filled only in part would fail there.
        EXPECT_EQ(pixelOf(surface, m.Image, w - 1, h - 1), colours[index]) << t.Name();
        EXPECT_TRUE(m.Opaque) << t.Name();
        SDL_DestroyTexture(m.Image);
    }
}

TEST(SdlDecodePool, TellsOpaquePicturesAndMakesWhiteCopies) {
    testing::SoftwareSurface surface;
    SdlDecodePool pool(surface.Renderer(), testing::SoftwareSurface::FORMAT);
    auto opaque = flat("opaque", 8, 0x336699);
    auto oneClear = flat("one clear texel", 8, 0x336699, 0);
    // One source is asked for twice, plain and white, and each request must get its own result.
    const SdlDecodePool::Wanted wanted[] = {{opaque.get(), false}, {oneClear.get(), false}, {oneClear.get(), true}};
    const auto made = pool.Make(wanted);
    ASSERT_EQ(made.size(), 3u);
    for (const auto& m : made) {
        ASSERT_NE(m.Image, nullptr) << m.Error;
        if (m.Want.White) {
            EXPECT_EQ(m.Want.Source, oneClear.get());
            // The clear texel is at (0, 0); this one was 0x336699 in the source, so white here
            // shows that the colour was replaced.
            EXPECT_EQ(pixelOf(surface, m.Image, 4, 4), 0xffffffu) << "a white copy is white";
        } else {
            EXPECT_EQ(m.Opaque, m.Want.Source == opaque.get()) << m.Want.Source->Name();
            EXPECT_EQ(pixelOf(surface, m.Image, 4, 4), 0x336699u) << m.Want.Source->Name();
        }
        SDL_DestroyTexture(m.Image);
    }
}

}  // namespace
}  // namespace engine
