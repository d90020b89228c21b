/*
 * Checks how pictures become SDL textures, kept and dropped as frames are drawn, on a small
 * surface with a software renderer. flat() makes square test pictures and quads() packs texture
 * and material pairs into a one-pass DrawList, so a test can prepare a frame without a world or a
 * window. The fixture joins the cache to a decoder and a draw clock. A test moves that clock by
 * hand, since a picture's age is counted in draws and not in seconds.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/engine/backend/SoftwareSurface.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// White in every pixel, with the given alpha. A side of 4 gives 64 bytes, and the loop sets bytes
// 3, 7 and so on up to 63. The cast comes first so that the product is computed as size_t, not
// int.
std::shared_ptr<Texture> flat(std::string name, int side, std::uint8_t alpha = 255) {
    Texture::Bytes rgba(std::size_t(side) * side * 4, 255);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = alpha;
    return Texture::FromPixels(std::move(name), side, side, std::move(rgba));
}

// One pass of quads, each drawing a texture with a material.
DrawList quads(std::initializer_list<std::pair<const Texture*, const Material*>> drawn) {
    DrawList list;
    list.Passes.push_back({});
    for (const auto& [texture, material] : drawn) {
        DrawCommand c;
        c.Tex = texture;
        c.Mat = material;
        // Taken before this quad's vertices are appended, so the second quad starts at vertex 4
        // and index 6.
        c.FirstVertex = static_cast<std::uint32_t>(list.Vertices.size());
        c.VertexCount = 4;
        c.FirstIndex = static_cast<std::uint32_t>(list.Indices.size());
        c.IndexCount = 6;
        for (int i = 0; i < 4; ++i) list.Vertices.push_back({});
        // Two triangles sharing the diagonal from 0 to 2. The numbers start from 0 again for each
        // quad and are not offset by FirstVertex.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.Indices.push_back(i);
        list.Commands.push_back(c);
        ++list.Passes.back().CommandCount;
    }
    return list;
}

class SdlTextureCacheTest : public ::testing::Test {
protected:
    // The order of these members matters: the decoder takes the surface's renderer and the cache
    // takes the decoder and the clock, so each is built after what it uses and destroyed before
    // it.
    testing::SoftwareSurface mSurface;
    SdlDecodePool mDecoder{mSurface.Renderer(), testing::SoftwareSurface::FORMAT};
    SdlDrawClock mClock;
    SdlTextureCache mCache{mDecoder, mClock};
    std::shared_ptr<Material> mSprite = Material::Create("sprite", Material::Shading::Sprite);
    std::shared_ptr<Material> mSilhouette = Material::Create("silhouette", Material::Shading::Silhouette);
    std::shared_ptr<Material> mSpotlight = Material::Create("spotlight", Material::Shading::Spotlight);
};

// Preparing a frame decodes what its quads draw from the given command on, white copies for
// silhouettes included, and leaves the spotlight (which draws its own mask) alone.
TEST_F(SdlTextureCacheTest, PreparesWhatTheFrameDrawsFromItsFirstVisibleCommand) {
    auto hidden = flat("hidden", 4);
    auto shown = flat("shown", 4);
    auto shadowed = flat("shadowed", 4, 128);
    auto lit = flat("lit", 4);
    const DrawList list = quads({{hidden.get(), mSprite.get()},
                                 {shown.get(), mSprite.get()},
                                 {shadowed.get(), mSilhouette.get()},
                                 {lit.get(), mSpotlight.get()}});
    test::LogCapture log;
    // The last argument makes command 1 the first visible one, which leaves out the hidden quad at
    // command 0.
    mCache.Prepare(list, 0, 1);
    EXPECT_FALSE(mCache.Opaque(*hidden)) << "before the first visible command";
    EXPECT_TRUE(mCache.Opaque(*shown));
    EXPECT_FALSE(mCache.Opaque(*shadowed)) << "translucent";
    EXPECT_EQ(mCache.Count(), 2u) << "neither the hidden picture nor the spotlit one is decoded";
    SDL_Texture* plain = mCache.Plain(*shadowed);
    SDL_Texture* white = mCache.White(*shadowed);
    EXPECT_NE(plain, nullptr);
    EXPECT_NE(white, nullptr);
    EXPECT_NE(plain, white);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SdlTextureCacheTest, MakesAPictureAgainWhenItsPixelsChange) {
    auto picture = flat("picture", 4);
    ASSERT_NE(mCache.Plain(*picture), nullptr);
    EXPECT_TRUE(mCache.Opaque(*picture));
    Texture::Bytes clear(4 * 4 * 4, 0);
    ASSERT_TRUE(picture->SetPixels(std::move(clear)));
    // Asked before the picture is decoded again, so the answer has to come from noticing the
    // change and not from the new texture.
    EXPECT_FALSE(mCache.Opaque(*picture)) << "the old pixels' opacity is not the new ones'";
    ASSERT_NE(mCache.Plain(*picture), nullptr);
    EXPECT_FALSE(mCache.Opaque(*picture));
    // The new texture takes the place of the old one instead of being counted beside it.
    EXPECT_EQ(mCache.Count(), 1u);
}

TEST_F(SdlTextureCacheTest, AnUndecodablePictureIsLoggedOnceAndNotTriedAgain) {
    // Four bytes are too few for a picture, so decoding has to fail.
    auto broken = Texture::FromEncoded("broken", {1, 2, 3, 4});
    test::LogCapture log;
    const DrawList list = quads({{broken.get(), mSilhouette.get()}});
    // Three draws with three requests each make nine chances to log, yet one message is expected:
    // the failure is remembered from draw to draw.
    for (int draw = 0; draw < 3; ++draw) {
        mClock.Tick();
        mCache.Prepare(list, 0, 0);
        EXPECT_EQ(mCache.Plain(*broken), nullptr);
        EXPECT_EQ(mCache.White(*broken), nullptr);
    }
    EXPECT_EQ(log.CountStartingWith("[SdlRenderer] texture 'broken' could not be decoded"), 1);
}

TEST_F(SdlTextureCacheTest, KeepsWhatIsStillShownAndDropsWhatIsNot) {
    auto shown = flat("shown", 4);
    auto gone = flat("gone", 4);
    mClock.Tick();
    mCache.Plain(*shown);
    mCache.Plain(*gone);
    // Because of the <=, the clock ends EVICT_AFTER_DRAWS + 1 ticks after gone was last used.
    // Touch comes before Evict, so shown counts as used in the current draw each time.
    for (int i = 0; i <= SdlDrawClock::EVICT_AFTER_DRAWS; ++i) {
        mClock.Tick();
        mCache.Touch(*shown);  // on screen, though not redrawn
        mCache.Evict();
    }
    EXPECT_EQ(mCache.Count(), 1u);
    EXPECT_TRUE(mCache.Opaque(*shown)) << "still decoded";
    // A picture that is no longer held reports false, although its pixels are opaque.
    EXPECT_FALSE(mCache.Opaque(*gone));
}

}  // namespace
}  // namespace engine
