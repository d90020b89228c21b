/*
 * Checks from which command a region has to be drawn: from the layers that hide everything below
 * them, or else from the clear underneath. The cases build a list, call Find with a predicate that
 * says which commands are opaque, and compare the pass, the command and the two flags.
 */
#include "engine/backend/sdl/SdlOcclusion.h"

#include "engine/render/Texture.h"
#include "tests/engine/backend/ListMaker.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// A 100 × 100 output: a clearing camera pass of two commands, then a canvas pass whose layers
// each case lays out. Flat colours count as opaque, pictures as not.
TEST(SdlOcclusion, StartsAtWhatCoversTheRegionOrAtTheClearBelowIt) {
    // Its one pixel is fully opaque, yet the predicate below turns pictures down, so Find has to
    // go by the predicate.
    auto picture = Texture::FromPixels("p", 1, 1, Texture::Bytes(4, 255));
    const Rect whole{0, 0, 100, 100};
    const Color opaque = Color::White();
    // Commands are numbered through the whole list: the camera pass holds 0 and 1, so the first
    // layer of a case is command 2 in pass 1.
    const struct {
        const char* Name;
        std::function<void(testing::ListMaker&)> Layers;
        Rect Region;
        SdlOcclusion::FirstVisible Expected;
    } cases[] = {
        {"nothing covers: the camera pass's clear", [](testing::ListMaker&) {}, whole, {0, 0, false, true}},
        {"a full-screen layer", [&](testing::ListMaker& m) { m.Quad(whole, opaque); }, whole, {1, 2, true, false}},
        {"a layer covering only the region", [&](testing::ListMaker& m) { m.Quad({10, 10, 30, 30}, opaque); },
         {20, 20, 10, 10}, {1, 2, true, false}},
        {"two leaves that meet, from the earlier",
         [&](testing::ListMaker& m) {
             // Neither leaf covers the region alone; they meet at x 50, and drawing must start at
             // the earlier one for both to be drawn.
             m.Quad({0, 0, 50, 100}, opaque);
             m.Quad({50, 0, 50, 100}, opaque);
         },
         whole, {1, 2, true, false}},
        {"two leaves with a gap",
         [&](testing::ListMaker& m) {
             // The strip from x 45 to 55 stays open, so what lies below still shows and the clear
             // is needed.
             m.Quad({0, 0, 45, 100}, opaque);
             m.Quad({55, 0, 45, 100}, opaque);
         },
         whole, {0, 0, false, true}},
        {"a layer short of the region's height", [&](testing::ListMaker& m) { m.Quad({0, 0, 100, 99}, opaque); }, whole,
         {0, 0, false, true}},
        {"a translucent layer", [&](testing::ListMaker& m) { m.Quad(whole, {1, 1, 1, 0.99f}); }, whole, {0, 0, false, true}},
        {"a picture not known to be opaque", [&](testing::ListMaker& m) { m.Quad(whole, opaque, picture.get()); }, whole,
         {0, 0, false, true}},
        {"the latest of several layers",
         [&](testing::ListMaker& m) {
             // This layer covers too, but the last one hides it, so the start is command 4 and not
             // 2.
             m.Quad(whole, opaque);
             m.Quad({10, 10, 5, 5}, opaque);
             m.Quad(whole, opaque);
         },
         whole, {1, 4, true, false}},
    };
    for (const auto& c : cases) {
        testing::ListMaker m(100, 100);
        m.Pass(DrawPass::Kind::Camera, whole, true);
        m.Quad({0, 0, 10, 10}, opaque);
        m.Quad({20, 0, 10, 10}, opaque);
        m.Pass(DrawPass::Kind::Canvas, whole, false);
        c.Layers(m);
        // Looks at the texture alone, so the layer with a tint alpha of 0.99 has to be turned down
        // by Find itself.
        const auto flat = [](const DrawCommand& command) { return command.Tex == nullptr; };
        const auto found = SdlOcclusion::Find(m.List(), c.Region, flat);
        EXPECT_EQ(found.Pass, c.Expected.Pass) << c.Name;
        EXPECT_EQ(found.Command, c.Expected.Command) << c.Name;
        EXPECT_EQ(found.Covered, c.Expected.Covered) << c.Name;
        EXPECT_EQ(found.Cleared, c.Expected.Cleared) << c.Name;
    }
}

TEST(SdlOcclusion, ALayerInAViewportShortOfTheRegionHidesNothing) {
    testing::ListMaker m(100, 100);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 100, 100}, false);
    m.Quad({0, 0, 10, 10}, Color::White());
    // The viewport cuts the quad at x 60, leaving 60 to 100 of the region open, although the
    // predicate accepts every command.
    m.Pass(DrawPass::Kind::Canvas, {0, 0, 60, 100}, false);
    m.Quad({0, 0, 100, 100}, Color::White());
    const auto found = SdlOcclusion::Find(m.List(), {0, 0, 100, 100}, [](const DrawCommand&) { return true; });
    EXPECT_FALSE(found.Covered);
    // Neither pass clears its viewport, so there is no clear to start from and the answer falls
    // back to the very first command.
    EXPECT_FALSE(found.Cleared);
    EXPECT_EQ(found.Pass, 0u);
    EXPECT_EQ(found.Command, 0u);
}

}  // namespace
}  // namespace engine
