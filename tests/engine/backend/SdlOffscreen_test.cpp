#include "engine/backend/sdl/SdlOffscreen.h"

#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/engine/backend/ListMaker.h"
#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace engine {
namespace {

using testing::ListMaker;

void expectColor(Color actual, Color expected, const char* where) {
    constexpr float TOLERANCE = 2.5f / 255.0f;
    EXPECT_NEAR(actual.R, expected.R, TOLERANCE) << where;
    EXPECT_NEAR(actual.G, expected.G, TOLERANCE) << where;
    EXPECT_NEAR(actual.B, expected.B, TOLERANCE) << where;
}

// 16 × 16 pixels in quadrants, rows from the top: red, green / blue, transparent.
std::shared_ptr<Texture> checker() {
    constexpr int SIZE = 16;
    Texture::Bytes rgba(SIZE * SIZE * 4);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const int quadrant = (y < SIZE / 2 ? 0 : 2) + (x < SIZE / 2 ? 0 : 1);
            std::uint8_t* p = &rgba[(y * SIZE + x) * 4];
            p[0] = quadrant == 0 ? 255 : 0;
            p[1] = quadrant == 1 ? 255 : 0;
            p[2] = quadrant == 2 ? 255 : 0;
            p[3] = quadrant == 3 ? 0 : 255;
        }
    }
    return Texture::FromPixels("checker", SIZE, SIZE, std::move(rgba));
}

// size × size pixels of opaque red.
std::shared_ptr<Texture> opaqueRed(int size) {
    Texture::Bytes red(std::size_t(size) * size * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) {
        red[i] = 255;
        red[i + 3] = 255;
    }
    return Texture::FromPixels("red", size, size, std::move(red));
}

// The nine parts of a sliced image at a fractional place meet exactly: no row or column of
// the background shows between them, and nothing is drawn twice at a seam.
TEST(SdlOffscreen, TheNinePartsOfASlicedImageMeetWithoutSeams) {
    testing::UiScene scene(160, 90);
    Image& image = scene.ImageAt(scene.OverlayCanvas().Owner(), "panel", {10.3f, 10.6f, 120.45f, 60.35f});
    image.SetSprite(Sprite::Create(Texture::FromPixels("white", 12, 12, Texture::Bytes(12 * 12 * 4, 255))));
    image.SetType(Image::ImageType::Sliced);
    image.SetSliceBorder({4.0f, 4.0f, 4.0f, 4.0f});
    image.SetBorderScale(1.7f);
    image.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Commands.size(), 9u);
    SdlOffscreen screen(160, 90);
    screen.Draw(list);
    const Color half = screen.Pixel(70, 40);
    EXPECT_GT(half.R, 0.4f);
    for (int x = 12; x < 129; ++x) {
        ASSERT_NEAR(screen.Pixel(x, 14).R, half.R, 0.02f) << "column " << x;
        ASSERT_NEAR(screen.Pixel(x, 40).R, half.R, 0.02f) << "column " << x;
    }
    for (int y = 12; y < 69; ++y) ASSERT_NEAR(screen.Pixel(15, y).R, half.R, 0.02f) << "row " << y;
}

// A 16 × 16 PNG in quadrants, rows from the top: top-left, top-right, bottom-left, bottom-right,
// each one pixel value in the file's own layout.
std::shared_ptr<Texture> encodedQuadrants(const char* name, png_uint_32 format,
                                          const std::array<std::vector<std::uint8_t>, 4>& quadrants) {
    constexpr int SIZE = 16;
    const std::size_t channels = PNG_IMAGE_PIXEL_CHANNELS(format);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const auto& value = quadrants[(y < SIZE / 2 ? 0 : 2) + (x < SIZE / 2 ? 0 : 1)];
            pixels.insert(pixels.end(), value.begin(), value.begin() + channels);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = SIZE;
    image.height = SIZE;
    image.format = format;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Texture::Bytes encoded(size);
    png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels.data(), 0, nullptr);
    encoded.resize(size);
    return Texture::FromEncoded(name, std::move(encoded));
}

std::shared_ptr<Texture> encodedChecker(const char* name) {
    return encodedQuadrants(name, PNG_FORMAT_RGBA, {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}}});
}

TEST(SdlOffscreen, ClearsViewportsAndClipsSpritesToThem) {
    ListMaker m(100, 80);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 50, 80}, true, Color::FromHex(0x0000ff));
    m.Quad({40, 10, 30, 10}, Color::FromHex(0xff0000));  // crosses the viewport's right edge
    SdlOffscreen screen(100, 80);
    screen.Draw(m.List());
    expectColor(screen.Pixel(5, 70), Color::FromHex(0x0000ff), "viewport cleared");
    expectColor(screen.Pixel(45, 15), Color::FromHex(0xff0000), "sprite inside");
    expectColor(screen.Pixel(60, 15), Color::Black(), "sprite clipped outside the viewport");
    expectColor(screen.Pixel(75, 70), Color::Black(), "outside every viewport");
}

TEST(SdlOffscreen, TexturesKeepTheirOrientationAndBlendWithStraightAlpha) {
    auto texture = checker();
    ListMaker m(40, 40);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 40, 40}, true, Color::White());
    m.Quad({0, 0, 40, 40}, Color::White(), texture.get());
    m.Quad({0, 0, 10, 10}, {0, 0, 0, 0.5f});  // half-transparent black over the lower-left
    SdlOffscreen screen(40, 40);
    screen.Draw(m.List());
    expectColor(screen.Pixel(5, 35), Color::FromHex(0xff0000), "top-left texel at the top left");
    expectColor(screen.Pixel(35, 35), Color::FromHex(0x00ff00), "top-right texel");
    expectColor(screen.Pixel(35, 5), Color::White(), "transparent texel shows the background");
    expectColor(screen.Pixel(5, 5), {0, 0, 0.5f, 1}, "blue texel half covered by black");
}

TEST(SdlOffscreen, AnOpaqueFullScreenLayerHidesOnlyWhatLiesBelowIt) {
    ListMaker m(40, 40);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 40, 40}, true, Color::FromHex(0x0000ff));
    m.Quad({0, 0, 20, 20}, Color::FromHex(0xff0000));
    m.Pass(DrawPass::Kind::Canvas, {0, 0, 40, 40}, false);
    m.Quad({0, 0, 40, 40}, Color::FromHex(0x00ff00));  // covers everything before it
    m.Quad({0, 0, 10, 10}, {1, 1, 1, 0.5f});             // drawn over it, blended
    m.Quad({30, 30, 10, 10}, {1, 1, 1, 0});              // invisible
    m.Pass(DrawPass::Kind::Canvas, {0, 20, 40, 20}, false);
    m.Quad({0, 0, 40, 40}, Color::FromHex(0xffff00));  // opaque, but clipped to the upper half
    SdlOffscreen screen(40, 40);
    screen.Draw(m.List());
    expectColor(screen.Pixel(15, 15), Color::FromHex(0x00ff00), "the cover, not the sprite below it");
    expectColor(screen.Pixel(5, 5), {0.5f, 1, 0.5f, 1}, "half-transparent white over the cover");
    expectColor(screen.Pixel(35, 35), Color::FromHex(0xffff00), "the clipped layer inside its clip");
    expectColor(screen.Pixel(35, 5), Color::FromHex(0x00ff00), "a transparent quad leaves the cover");
}

TEST(SdlOffscreen, TwoLeavesHideWhatIsBelowOnlyWhenTheyMeet) {
    auto leaf = opaqueRed(4);
    for (const float gap : {0.0f, 6.0f}) {
        ListMaker m(40, 20);
        m.Pass(DrawPass::Kind::Camera, {0, 0, 40, 20}, true, Color::White());
        m.Quad({10, 0, 20, 20}, Color::FromHex(0x0000ff));
        m.Pass(DrawPass::Kind::Canvas, {0, 0, 40, 20}, false);
        m.Quad({0, 0, 22 - gap, 20}, Color::White(), leaf.get());
        m.Quad({18 + gap, 0, 22 - gap, 20}, Color::White(), leaf.get());
        SdlOffscreen screen(40, 20);
        screen.Draw(m.List());  // the first draw decodes the leaf
        screen.Draw(m.List());
        expectColor(screen.Pixel(5, 10), Color::FromHex(0xff0000), "a leaf");
        expectColor(screen.Pixel(20, 10), gap > 0 ? Color::FromHex(0x0000ff) : Color::FromHex(0xff0000),
                    gap > 0 ? "the sprite in the gap" : "the leaves meet");
    }
}

TEST(SdlOffscreen, AnOpaquePictureStillFadesAndTurnsOverWhatIsBehind) {
    auto texture = opaqueRed(8);
    ListMaker m(60, 20);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 60, 20}, true, Color::White());
    m.Quad({0, 0, 20, 20}, Color::White(), texture.get());
    m.Quad({20, 0, 20, 20}, {1, 1, 1, 0.5f}, texture.get());  // fading
    const Vec2 turned[4] = {{50, 2}, {58, 10}, {50, 18}, {42, 10}};
    m.Corners(turned, texture.get());
    SdlOffscreen screen(60, 20);
    screen.Draw(m.List());
    expectColor(screen.Pixel(10, 10), Color::FromHex(0xff0000), "copied at full alpha");
    expectColor(screen.Pixel(30, 10), {1, 0.5f, 0.5f, 1}, "blended while fading");
    expectColor(screen.Pixel(50, 10), Color::FromHex(0xff0000), "turned, inside");
    expectColor(screen.Pixel(43, 3), Color::White(), "turned, the corner of its box stays untouched");
}

TEST(SdlOffscreen, RotatedSpritesTurnCounterClockwise) {
    auto texture = checker();
    ListMaker m(40, 40);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 40, 40}, true, Color::White());
    m.Corners({{40, 0}, {40, 40}, {0, 40}, {0, 0}}, texture.get());  // turned by 90 degrees
    SdlOffscreen screen(40, 40);
    screen.Draw(m.List());
    expectColor(screen.Pixel(5, 5), Color::FromHex(0xff0000), "the top-left quadrant turned to the bottom left");
    expectColor(screen.Pixel(35, 5), Color::FromHex(0x0000ff), "the bottom-left quadrant turned to the bottom right");
    expectColor(screen.Pixel(5, 35), Color::FromHex(0x00ff00), "the top-right quadrant turned to the top left");
}

TEST(SdlOffscreen, SilhouetteIsAFlatColourWithTheTexturesAlpha) {
    auto texture = checker();
    auto silhouette = Material::Create("silhouette", Material::Shading::Silhouette);
    silhouette->SetVector("_Color", Vec4(Color::FromHex(0x336699)));
    ListMaker m(40, 40);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 40, 40}, true, Color::White());
    m.Quad({0, 0, 40, 40}, Color::White(), texture.get(), silhouette.get());
    SdlOffscreen screen(40, 40);
    screen.Draw(m.List());
    expectColor(screen.Pixel(5, 35), Color::FromHex(0x336699), "opaque texel");
    expectColor(screen.Pixel(35, 35), Color::FromHex(0x336699), "another opaque texel");
    expectColor(screen.Pixel(35, 5), Color::White(), "transparent texel");
}

TEST(SdlOffscreen, SpotlightDarkensAllButARoundHole) {
    auto spot = Material::Create("spot", Material::Shading::Spotlight);
    spot->SetVector("_Color", Vec4(Color{0, 0, 0, 0.8f}));
    spot->SetVector("_Position", Vec4(0.5f, 0.0f));
    spot->SetFloat("_Radius", 3.5f);
    spot->SetFloat("_Aspect", 0.5f);
    spot->SetFloat("_SmoothStep", 0.2f);
    ListMaker m(200, 100);
    m.Pass(DrawPass::Kind::Canvas, {0, 0, 200, 100}, true, Color::White());
    m.Quad({0, 0, 200, 100}, Color::White(), nullptr, spot.get());
    SdlOffscreen screen(200, 100);
    screen.Draw(m.List());
    expectColor(screen.Pixel(150, 50), Color::White(), "inside the hole");
    expectColor(screen.Pixel(20, 50), {0.2f, 0.2f, 0.2f, 1}, "far from the hole");
    const float edge = screen.Pixel(150 + 23, 50).R;  // near the hole's edge: soft
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 1.0f);
}

TEST(SdlOffscreen, TextIsDrawnInItsColourInsideItsArea) {
    ListMaker m(200, 60);
    m.Pass(DrawPass::Kind::Canvas, {0, 0, 200, 60}, true, Color::Black());
    m.Text("MMMM", {0, 0, 200, 60}, Color::FromHex(0xffff00), 32);
    SdlOffscreen screen(200, 60);
    screen.Draw(m.List());
    int lit = 0;
    int outside = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color c = screen.Pixel(x, y);
            if (c.R > 0.9f && c.G > 0.9f && c.B < 0.1f) (x > 40 && x < 160 ? lit : outside)++;
        }
    }
    EXPECT_GT(lit, 200) << "centred glyphs in yellow";
    EXPECT_EQ(outside, 0);
}

// Pixels that vary from texel to texel, so that any shift in how a picture is scaled shows.
std::shared_ptr<Texture> noise(int width, int height, bool opaque) {
    Texture::Bytes rgba(std::size_t(width) * height * 4);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        rgba[i] = static_cast<std::uint8_t>(state >> 24);
        if (opaque && i % 4 == 3) rgba[i] = 255;
    }
    return Texture::FromPixels("noise", width, height, std::move(rgba));
}

// A frame after another is redrawn only where it changed, and the pixels are those of the
// frame drawn whole: scaled pictures cut by the changed rectangle, blends, turned pictures,
// silhouettes and texts included.
TEST(SdlOffscreen, RedrawingOnlyWhatChangedGivesThePixelsOfAWholeDraw) {
    struct Frame {
        float BoxX = 12.0f;
        float GlassAlpha = 0.7f;
        std::string Label = "12%";
        bool Shadow = true;
        bool Badge = false;
    };
    auto backdrop = noise(37, 23, true);
    auto glass = noise(16, 16, false);
    auto shadow = Material::Create("silhouette", Material::Shading::Silhouette);
    shadow->SetVector("_Color", Vec4(Color::FromHex(0x336699)));
    std::vector<std::unique_ptr<ListMaker>> makers;  // a list points into its maker's material
    const auto draw = [&](const Frame& f) -> const DrawList& {
        ListMaker& m = *makers.emplace_back(std::make_unique<ListMaker>(160, 90));
        m.Pass(DrawPass::Kind::Camera, {0, 0, 160, 90}, true, Color::FromHex(0x808080));
        m.Quad({0.4f, 0.3f, 159.3f, 89.4f}, Color::White(), backdrop.get());
        m.Quad({20, 20, 45, 33}, {1, 1, 1, f.GlassAlpha}, glass.get());
        m.Corners({{100, 10}, {125, 20}, {115, 45}, {90, 35}}, glass.get());
        if (f.Shadow) m.Quad({60, 50, 21, 17}, Color::White(), glass.get(), shadow.get());
        m.Pass(DrawPass::Kind::Canvas, {0, 0, 160, 90}, false);
        m.Quad({f.BoxX, 60, 30, 12}, {1, 0.5f, 0, 0.5f});
        m.Text(f.Label, {100, 55, 50, 30}, Color::FromHex(0xffff00), 14);
        if (f.Badge) m.Quad({140, 5, 10, 10}, Color::FromHex(0x00ff00));
        return m.List();
    };
    const struct {
        const char* Name;
        Frame Next;
    } cases[] = {
        {"a flat box moves", {.BoxX = 17.5f}},
        {"a scaled picture fades", {.GlassAlpha = 0.4f}},
        {"a text changes", {.Label = "57%"}},
        {"a silhouette goes", {.Shadow = false}},
        {"a badge comes", {.Badge = true}},
    };
    for (const auto& c : cases) {
        SdlOffscreen partly(160, 90);
        partly.Draw(draw(Frame{}));
        const auto& rects = partly.Draw(draw(c.Next));
        long long redrawn = 0;
        for (const auto& r : rects) redrawn += static_cast<long long>(r.Width) * r.Height;
        EXPECT_GT(redrawn, 0) << c.Name;
        EXPECT_LT(redrawn, 160 * 90 / 2) << c.Name;
        SdlOffscreen whole(160, 90);
        whole.Draw(draw(c.Next));
        int differing = 0;
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 160; ++x) differing += partly.Pixel(x, y) == whole.Pixel(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << c.Name;
    }
    SdlOffscreen still(160, 90);
    still.Draw(draw(Frame{}));
    EXPECT_TRUE(still.Draw(draw(Frame{})).empty()) << "the same frame again redraws nothing";
}

// A camera panning at one zoom: the scene moves by whole and fractional steps under an interface
// that stays. The renderer moves the last frame's pixels by the whole part of each step and
// redraws only what that cannot give, drawing the scene off its place by the fraction it keeps
// for the next step; every frame must be what a whole draw of the scene where it was drawn gives,
// and at rest, a whole draw of the scene where it is.
TEST(SdlOffscreen, PanningMovesTheLastFramesPixelsAndRedrawsOnlyWhatTheyCannotGive) {
    auto backdrop = noise(41, 27, true);
    auto glass = noise(16, 16, false);
    auto shadow = Material::Create("silhouette", Material::Shading::Silhouette);
    shadow->SetVector("_Color", Vec4(Color::FromHex(0x336699)));
    std::vector<std::unique_ptr<ListMaker>> makers;
    const auto draw = [&](Vec2 camera, float itemX) -> const DrawList& {
        ListMaker& m = *makers.emplace_back(std::make_unique<ListMaker>(160, 90));
        m.Pass(DrawPass::Kind::Camera, {0, 0, 160, 90}, true, Color::FromHex(0x808080));
        const auto at = [&](float x, float y, float w, float h) { return Rect{x + camera.X, y + camera.Y, w, h}; };
        m.Quad(at(-30.3f, -20.6f, 205.0f, 135.0f), Color::White(), backdrop.get());
        m.Quad(at(itemX, 20, 45, 33), {1, 1, 1, 0.7f}, glass.get());
        m.Corners({{100 + camera.X, 10 + camera.Y}, {125 + camera.X, 20 + camera.Y}, {115 + camera.X, 45 + camera.Y},
                   {90 + camera.X, 35 + camera.Y}},
                  glass.get());
        m.Quad(at(60, 50, 21, 17), Color::White(), glass.get(), shadow.get());
        m.Pass(DrawPass::Kind::Canvas, {0, 0, 160, 90}, false);
        m.Quad({12, 60, 30, 12}, {1, 0.5f, 0, 0.5f});
        m.Quad({148, 0, 12, 30}, {0.2f, 0.4f, 1, 0.6f});  // at the edge, crossed by the strips there
        m.Text("12%", {100, 55, 50, 30}, Color::FromHex(0xffff00), 14);
        return m.List();
    };
    const auto differing = [](const SdlOffscreen& a, const SdlOffscreen& b) {
        int count = 0;
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 160; ++x) count += a.Pixel(x, y) == b.Pixel(x, y) ? 0 : 1;
        }
        return count;
    };
    const struct {
        const char* Name;
        Vec2 Step;
        float ItemStep = 0.0f;  // an item moving on its own besides
    } steps[] = {
        {"right by whole pixels", {3, 0}},
        {"down and left", {-2, -4}},
        {"with an item moving by a step of its own", {-3, 1}, 1.3f},
        {"a fraction of a pixel to the right", {2.25f, 0}},
        {"fractions both ways", {1.6f, 0.7f}},
        {"a fraction, the item moving on its own besides", {-1.3f, 0}, 0.4f},
        {"a fraction, the item moving with the scene again", {-2.3f, 0}},
        {"fractions that make up the one before", {0.4f, -0.7f}},
        {"up by a fraction", {0, 3.75f}},
    };
    SdlOffscreen partly(160, 90);
    Vec2 camera{};
    Vec2 drawn{};  // where the scene was drawn: its place, less the fraction kept
    float itemX = 20.0f;
    partly.Draw(draw(camera, itemX));
    for (const auto& s : steps) {
        camera = camera + s.Step;
        itemX += s.ItemStep;
        const auto& redrawn = partly.Draw(draw(camera, itemX));
        EXPECT_EQ(redrawn.size(), 1u) << s.Name << ": a moved frame is presented whole";
        drawn = {drawn.X + std::round(camera.X - drawn.X), drawn.Y + std::round(camera.Y - drawn.Y)};
        const Vec2 snap = drawn - camera;
        EXPECT_LT(std::max(std::fabs(snap.X), std::fabs(snap.Y)), 0.5f + 1e-4f) << s.Name;
        SdlOffscreen whole(160, 90);
        whole.Draw(draw(drawn, itemX));
        EXPECT_EQ(differing(partly, whole), 0) << s.Name;
    }
    // A pause of one draw (a finger between two moves) leaves the scene where it was drawn;
    // drawn once more, it is at rest, where it is.
    EXPECT_TRUE(partly.Draw(draw(camera, itemX)).empty()) << "a pause";
    partly.Draw(draw(camera, itemX));
    SdlOffscreen whole(160, 90);
    whole.Draw(draw(camera, itemX));
    EXPECT_EQ(differing(partly, whole), 0) << "at rest, where it is";
}

// A translucent rectangle is drawn from swatches of its colour, tile by tile: it must blend over
// what lies below to its very edges and across the seams of the tiles.
TEST(SdlOffscreen, ATranslucentRectangleLargerThanASwatchBlendsEverywhere) {
    constexpr int W = SdlRenderer::SWATCH_WIDTH * 2 + 100;
    constexpr int H = SdlRenderer::SWATCH_HEIGHT * 2 + 40;
    ListMaker m(W, H);
    m.Pass(DrawPass::Kind::Camera, {0, 0, W, H}, true, Color::White());
    m.Quad({10, 10, W - 60, H - 20}, {0, 0, 1, 0.5f});
    SdlOffscreen screen(W, H);
    screen.Draw(m.List());

    const Color halfBlue = Color::FromHex(0x8080ff);
    const int right = W - 51;
    const int top = H - 11;
    const int seamX = 10 + SdlRenderer::SWATCH_WIDTH;
    const int seamY = H - 10 - SdlRenderer::SWATCH_HEIGHT;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {10, 10}, {right, 10}, {10, top}, {right, top}, {seamX - 1, seamY}, {seamX, seamY - 1}, {W / 2, H / 2}}) {
        expectColor(screen.Pixel(x, y), halfBlue, ("inside the rectangle at " + std::to_string(x) + "," + std::to_string(y)).c_str());
    }
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{9, 20}, {right + 1, 20}, {20, 9}, {20, top + 1}}) {
        expectColor(screen.Pixel(x, y), Color::White(), ("beside the rectangle at " + std::to_string(x) + "," + std::to_string(y)).c_str());
    }
}

// A picture drawn at a new size each frame is sampled nearest (every pixel one of its texels), and
// so is one too large to keep scaled while it moves (a camera panning far zoomed in); once it keeps
// its size and place it is redrawn with linear sampling, as a whole draw has it.
TEST(SdlOffscreen, APictureChangingSizeOrMovingTooLargeIsSampledNearestUntilItStops) {
    auto picture = noise(16, 16, true);
    std::set<std::uint32_t> texels;
    for (std::size_t i = 0; i < picture->Pixels().size(); i += 4) {
        const auto* p = &picture->Pixels()[i];
        texels.insert((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
    }
    const struct {
        const char* Name;
        Rect First;
        Rect Moving;  // then kept
        int Pause;    // draws after it stops that leave it as it is (a finger pausing between moves)
    } cases[] = {
        {"growing", {5, 5, 40, 40}, {5, 5, 53, 53}, 0},
        {"panning, three outputs large", {-40, -30, 140, 140}, {-33, -30, 140, 140}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<ListMaker>> makers;
        const auto draw = [&](const Rect& place) -> const DrawList& {
            ListMaker& m = *makers.emplace_back(std::make_unique<ListMaker>(80, 80));
            m.Pass(DrawPass::Kind::Camera, {0, 0, 80, 80}, true, Color::FromHex(0x808080));
            m.Quad(place, Color::White(), picture.get());
            return m.List();
        };
        // The pixels inside both the picture and the output, a pixel in from the picture's edges.
        const auto pixels = [&](const SdlOffscreen& screen) {
            std::vector<std::uint32_t> all;
            const Rect& r = c.Moving;
            for (int y = std::max(0, static_cast<int>(r.Y) + 1); y < std::min(80, static_cast<int>(r.YMax()) - 1); ++y) {
                for (int x = std::max(0, static_cast<int>(r.X) + 1); x < std::min(80, static_cast<int>(r.XMax()) - 1); ++x) {
                    const Color p = screen.Pixel(x, y);
                    all.push_back((std::uint32_t(std::lround(p.R * 255)) << 16) | (std::uint32_t(std::lround(p.G * 255)) << 8) |
                                  std::uint32_t(std::lround(p.B * 255)));
                }
            }
            return all;
        };
        SdlOffscreen screen(80, 80);
        screen.Draw(draw(c.First));
        screen.Draw(draw(c.Moving));
        const auto moving = pixels(screen);
        EXPECT_TRUE(std::all_of(moving.begin(), moving.end(), [&](std::uint32_t p) { return texels.contains(p); })) << c.Name;
        for (int i = 0; i < c.Pause; ++i) EXPECT_TRUE(screen.Draw(draw(c.Moving)).empty()) << c.Name << ": a pause";
        EXPECT_FALSE(screen.Draw(draw(c.Moving)).empty()) << c.Name << ": stopping redraws it";
        SdlOffscreen whole(80, 80);
        whole.Draw(draw(c.Moving));
        EXPECT_EQ(pixels(screen), pixels(whole)) << c.Name;
        EXPECT_NE(pixels(whole), moving) << c.Name;
    }
}

// A picture drawn many times larger than the output (a camera zoomed far in) shows in every
// pixel the texel the whole picture has there, at rest and while it moves, on every side of it.
TEST(SdlOffscreen, APictureFarLargerThanTheOutputShowsTheTexelsUnderEachPixel) {
    constexpr int OUTPUT = 80;
    constexpr float TEXEL = 40.0f;  // the 16 × 16 picture drawn 640 × 640
    auto picture = noise(16, 16, true);
    const auto texel = [&](int column, int row) {
        const auto* p = &picture->Pixels()[(std::size_t(row) * 16 + column) * 4];
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    };
    const struct {
        const char* Name;
        Vec2 Corner;  // the picture's lower-left corner, y up
    } cases[] = {
        {"its middle", {-283.0f, -277.0f}},
        {"its upper-left corner", {-5.0f, -557.0f}},
        {"its lower-right corner", {-557.0f, -3.0f}},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<ListMaker>> makers;
        const auto draw = [&](Vec2 corner) -> const DrawList& {
            ListMaker& m = *makers.emplace_back(std::make_unique<ListMaker>(OUTPUT, OUTPUT));
            m.Pass(DrawPass::Kind::Camera, {0, 0, OUTPUT, OUTPUT}, true, Color::FromHex(0x808080));
            m.Quad({corner.X, corner.Y, 16 * TEXEL, 16 * TEXEL}, Color::White(), picture.get());
            return m.List();
        };
        const auto expectTexels = [&](const SdlOffscreen& screen, const std::string& when) {
            const float top = c.Corner.Y + 16 * TEXEL;  // rows run down from the picture's top
            for (int row = 0; row < 16; ++row) {
                for (int column = 0; column < 16; ++column) {
                    const int x = static_cast<int>(c.Corner.X + (static_cast<float>(column) + 0.5f) * TEXEL);
                    const int y = static_cast<int>(top - (static_cast<float>(row) + 0.5f) * TEXEL);
                    if (x < 0 || y < 0 || x >= OUTPUT || y >= OUTPUT) continue;
                    // Half a pixel off the texel's centre, linear sampling mixes in a little of
                    // its neighbour; a wrong texel is, in noise, far off.
                    const Color seen = screen.Pixel(x, y);
                    const Color wanted = texel(column, row);
                    const float off = std::max({std::fabs(seen.R - wanted.R), std::fabs(seen.G - wanted.G), std::fabs(seen.B - wanted.B)});
                    EXPECT_LE(off, 6.0f / 255.0f) << c.Name << ", " << when << ": texel " << column << "," << row;
                }
            }
        };
        SdlOffscreen screen(OUTPUT, OUTPUT);
        screen.Draw(draw({c.Corner.X + 3.0f, c.Corner.Y}));
        screen.Draw(draw(c.Corner));
        expectTexels(screen, "moving");
        screen.Draw(draw(c.Corner));
        expectTexels(screen, "at rest");
    }
}

// A camera panning far zoomed in: the picture, sampled nearest while it moves, is drawn from what
// the renderer kept scaled around the view while the view stays within it, and scaled again when
// it leaves; either way every pixel shows the texel under it, and at rest the frame is a whole
// draw's.
TEST(SdlOffscreen, APictureFarLargerThanTheOutputPansWithTheTexelsUnderEachPixel) {
    constexpr int OUTPUT = 160;
    constexpr int SIDE = 64;
    constexpr float TEXEL = 6.0f;  // drawn 384 × 384
    auto picture = noise(SIDE, SIDE, true);
    std::vector<std::unique_ptr<ListMaker>> makers;
    const auto draw = [&](Vec2 corner) -> const DrawList& {
        ListMaker& m = *makers.emplace_back(std::make_unique<ListMaker>(OUTPUT, OUTPUT));
        m.Pass(DrawPass::Kind::Camera, {0, 0, OUTPUT, OUTPUT}, true, Color::FromHex(0x808080));
        m.Quad({corner.X, corner.Y, SIDE * TEXEL, SIDE * TEXEL}, Color::White(), picture.get());
        return m.List();
    };
    // Every texel centre on the output shows its texel exactly, as nearest sampling draws it.
    const auto wrongTexels = [&](const SdlOffscreen& screen, Vec2 corner) {
        int wrong = 0;
        const float top = corner.Y + SIDE * TEXEL;
        for (int row = 0; row < SIDE; ++row) {
            for (int column = 0; column < SIDE; ++column) {
                const int x = static_cast<int>(corner.X + (static_cast<float>(column) + 0.5f) * TEXEL);
                const int y = static_cast<int>(top - (static_cast<float>(row) + 0.5f) * TEXEL);
                if (x < 0 || y < 0 || x >= OUTPUT || y >= OUTPUT) continue;
                const auto* p = &picture->Pixels()[(std::size_t(row) * SIDE + column) * 4];
                const Color seen = screen.Pixel(x, y);
                const Color wanted{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
                const float off =
                    std::max({std::fabs(seen.R - wanted.R), std::fabs(seen.G - wanted.G), std::fabs(seen.B - wanted.B)});
                wrong += off > 1.0f / 255.0f ? 1 : 0;
            }
        }
        return wrong;
    };
    SdlOffscreen screen(OUTPUT, OUTPUT);
    Vec2 corner{-100.0f, -110.0f};
    screen.Draw(draw(corner));
    // Steps within the margin kept around the view, and ones that leave it, both ways.
    const Vec2 steps[] = {{2, 0}, {3, -1}, {-4, 2}, {0, 3}, {25, 0}, {-1, -1}, {0, -30}, {-40, 12}, {2, 2}};
    for (const Vec2& step : steps) {
        corner = corner + step;
        screen.Draw(draw(corner));
        EXPECT_EQ(wrongTexels(screen, corner), 0) << "moved to " << corner.X << ", " << corner.Y;
    }
    screen.Draw(draw(corner));  // a pause of one draw keeps it as it moved
    screen.Draw(draw(corner));
    SdlOffscreen whole(OUTPUT, OUTPUT);
    whole.Draw(draw(corner));
    int differing = 0;
    for (int y = 0; y < OUTPUT; ++y) {
        for (int x = 0; x < OUTPUT; ++x) differing += screen.Pixel(x, y) == whole.Pixel(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0) << "at rest";
}

TEST(SdlOffscreen, SavesAPngAndReportsAnUnwritablePath) {
    ListMaker m(8, 8);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 8, 8}, true, Color::FromHex(0x00ff00));
    SdlOffscreen screen(8, 8);
    screen.Draw(m.List());
    const auto file = std::filesystem::temp_directory_path() / "vellmoor_offscreen_test.png";
    std::string error;
    ASSERT_TRUE(screen.SavePng(file, error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    EXPECT_FALSE(screen.SavePng("/nonexistent-folder/x.png", error));
    EXPECT_FALSE(error.empty());
}

TEST(SdlOffscreen, AnUndecodableTextureIsSkipped) {
    auto broken = Texture::FromEncoded("broken", {1, 2, 3, 4});
    ListMaker m(8, 8);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 8, 8}, true, Color::FromHex(0x0000ff));
    m.Quad({0, 0, 8, 8}, Color::White(), broken.get());
    SdlOffscreen screen(8, 8);
    screen.Draw(m.List());
    expectColor(screen.Pixel(4, 4), Color::FromHex(0x0000ff), "background stays");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct LayoutCase final {
    const char* Name;
    png_uint_32 Format;
    std::array<std::vector<std::uint8_t>, 4> Quadrants;
    std::array<std::uint32_t, 4> Seen;  // over a white background
};

// Every picture of one frame is decoded in the same batch, several at once: each must land in its
// own texture, whatever its file's layout, and a silhouette of one of them beside its plain copy.
TEST(SdlOffscreen, PicturesOfOneFrameAreDecodedTogetherWhateverTheirLayout) {
    const std::vector<LayoutCase> cases = {
        {"rgba", PNG_FORMAT_RGBA, {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}}},
         {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
        {"rgb", PNG_FORMAT_RGB, {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}}}, {0xff0000, 0x00ff00, 0x0000ff, 0x000000}},
        {"grey-alpha", PNG_FORMAT_GA, {{{0x40, 255}, {0x80, 255}, {0xc0, 255}, {0, 0}}}, {0x404040, 0x808080, 0xc0c0c0, 0xffffff}},
        {"grey", PNG_FORMAT_GRAY, {{{0x40}, {0x80}, {0xc0}, {0xff}}}, {0x404040, 0x808080, 0xc0c0c0, 0xffffff}},
    };
    constexpr int CELL = 32;
    const int width = CELL * static_cast<int>(cases.size() + 1);
    std::vector<std::shared_ptr<Texture>> textures;
    ListMaker m(width, CELL);
    m.Pass(DrawPass::Kind::Camera, {0, 0, static_cast<float>(width), CELL}, true, Color::White());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        textures.push_back(encodedQuadrants(cases[i].Name, cases[i].Format, cases[i].Quadrants));
        m.Quad({static_cast<float>(i * CELL), 0, CELL, CELL}, Color::White(), textures.back().get());
    }
    auto silhouette = Material::Create("silhouette", Material::Shading::Silhouette);
    silhouette->SetVector("_Color", Vec4(Color::FromHex(0x336699)));
    m.Quad({static_cast<float>(cases.size() * CELL), 0, CELL, CELL}, Color::White(), textures.front().get(),
           silhouette.get());
    SdlOffscreen screen(width, CELL);
    screen.Draw(m.List());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int left = static_cast<int>(i) * CELL;
        const std::array<std::pair<int, int>, 4> at = {
            {{left + 8, 24}, {left + 24, 24}, {left + 8, 8}, {left + 24, 8}}};
        for (int q = 0; q < 4; ++q) {
            expectColor(screen.Pixel(at[q].first, at[q].second), Color::FromHex(cases[i].Seen[q]),
                        (std::string(cases[i].Name) + " quadrant " + std::to_string(q)).c_str());
        }
    }
    const int left = static_cast<int>(cases.size()) * CELL;
    expectColor(screen.Pixel(left + 8, 24), Color::FromHex(0x336699), "silhouette over an opaque texel");
    expectColor(screen.Pixel(left + 24, 8), Color::White(), "silhouette over a transparent texel");
    expectColor(screen.Pixel(8, 24), Color::FromHex(0xff0000), "the plain copy stays in colour");
}

TEST(SdlOffscreen, BrokenPicturesInABatchAreSkippedAndTheOthersDrawn) {
    auto good = encodedChecker("good");
    Texture::Bytes cut = *good->LoadEncoded();
    cut.resize(cut.size() / 2);  // a sound header, then the pixel data stops
    auto truncated = Texture::FromEncoded("truncated", std::move(cut));
    auto garbage = Texture::FromEncoded("garbage", {1, 2, 3, 4});
    auto made = checker();
    ListMaker m(128, 32);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 128, 32}, true, Color::White());
    m.Quad({0, 0, 32, 32}, Color::White(), truncated.get());
    m.Quad({32, 0, 32, 32}, Color::White(), good.get());
    m.Quad({64, 0, 32, 32}, Color::White(), garbage.get());
    m.Quad({96, 0, 32, 32}, Color::White(), made.get());
    SdlOffscreen screen(128, 32);
    screen.Draw(m.List());
    expectColor(screen.Pixel(8, 24), Color::White(), "a truncated picture is not drawn");
    expectColor(screen.Pixel(72, 24), Color::White(), "nor one that is no PNG");
    expectColor(screen.Pixel(40, 24), Color::FromHex(0xff0000), "a sound picture beside them");
    expectColor(screen.Pixel(96 + 24, 8), Color::White(), "a picture made in code, transparent texel");
    expectColor(screen.Pixel(96 + 8, 8), Color::FromHex(0x0000ff), "a picture made in code");
    screen.Draw(m.List());
    expectColor(screen.Pixel(8, 24), Color::White(), "a failed picture stays skipped");
    expectColor(screen.Pixel(40, 24), Color::FromHex(0xff0000), "the next frame reuses the decoded one");
}

TEST(SdlOffscreen, NewPixelsOfATextureAreDrawnInTheNextFrame) {
    auto texture = checker();
    ListMaker m(16, 16);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 16, 16}, true, Color::Black());
    m.Quad({0, 0, 16, 16}, Color::White(), texture.get());
    SdlOffscreen screen(16, 16);
    screen.Draw(m.List());
    expectColor(screen.Pixel(4, 12), Color::FromHex(0xff0000), "before");
    Texture::Bytes yellow(16 * 16 * 4);
    for (std::size_t i = 0; i < yellow.size(); i += 4) yellow[i] = yellow[i + 1] = yellow[i + 3] = 255;
    ASSERT_TRUE(texture->SetPixels(std::move(yellow)));
    screen.Draw(m.List());
    expectColor(screen.Pixel(4, 12), Color::FromHex(0xffff00), "after");
    expectColor(screen.Pixel(12, 4), Color::FromHex(0xffff00), "after, where it was transparent");
}

// An opaque picture is copied instead of blended where that gives the same pixels; where it does
// not (a fade, a turned quad's corners) it must still blend.
TEST(SdlOffscreen, AnOpaquePictureStillBlendsWhenFadedOrTurned) {
    auto red = encodedQuadrants("red", PNG_FORMAT_RGB, {{{255, 0, 0}, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}}});
    ListMaker m(120, 40);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 120, 40}, true, Color::FromHex(0x0000ff));
    m.Quad({0, 0, 40, 40}, Color::White(), red.get());
    m.Quad({40, 0, 40, 40}, Color{1, 1, 1, 0.5f}, red.get());
    const float c = 100.0f;
    const float r = 14.0f;  // a 20 × 20 square turned by 45°, centred at (100, 20)
    m.Corners({{c, 20 - r}, {c + r, 20}, {c, 20 + r}, {c - r, 20}}, red.get());
    SdlOffscreen screen(120, 40);
    screen.Draw(m.List());
    expectColor(screen.Pixel(20, 20), Color::FromHex(0xff0000), "copied at full alpha");
    expectColor(screen.Pixel(60, 20), {0.5f, 0, 0.5f, 1}, "faded: half and half");
    expectColor(screen.Pixel(100, 20), Color::FromHex(0xff0000), "turned: its middle");
    expectColor(screen.Pixel(89, 9), Color::FromHex(0x0000ff), "turned: the background in its corners");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A frame drawn whole and batched (as on a GPU) goes to SDL in one call per run of commands that
// share a texture within a pass, and shows what the drawing of a software window shows.
TEST(SdlOffscreen, AWholeBatchedFrameMakesOneCallPerTextureRunAndShowsTheSamePicture) {
    auto backdrop = opaqueRed(8);  // flat: SDL samples a scaled copy and a triangle a little apart
    auto item = checker();
    auto shadow = Material::Create("silhouette", Material::Shading::Silhouette);
    shadow->SetVector("_Color", Vec4(Color::FromHex(0x336699)));
    ListMaker m(200, 100);
    m.Pass(DrawPass::Kind::Camera, {0, 0, 200, 100}, true, Color::FromHex(0x808080));
    m.Quad({0, 0, 120, 100}, Color::White(), backdrop.get());
    for (float x : {130.0f, 150.0f, 170.0f}) m.Quad({x, 70, 16, 16}, Color::White(), item.get());
    m.Quad({130, 40, 60, 20}, Color::FromHex(0xff8000));
    m.Quad({130, 10, 16, 16}, {1, 1, 1, 0.5f}, item.get());
    m.Quad({150, 10, 16, 16}, Color::White(), item.get());
    m.Quad({170, 10, 16, 16}, Color::White(), item.get(), shadow.get());
    m.Pass(DrawPass::Kind::Canvas, {0, 0, 200, 100}, false);
    m.Text("Ab", {10, 60, 60, 30}, Color::FromHex(0xffff00), 20);
    m.Quad({125, 88, 70, 8}, {0, 0, 1, 0.5f});

    SdlOffscreen batched(200, 100, SdlRenderer::Drawing::WholeBatched);
    batched.Draw(m.List());
    // The black of the whole output and the pass's background, then the runs: the backdrop,
    // three items, the flat bar, two items, the silhouette's white copy; the text, the bar.
    EXPECT_EQ(batched.DrawCalls(), 2 + 5 + 2);
    SdlOffscreen partial(200, 100);
    partial.Draw(m.List());
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {60, 50}, {20, 80}, {133, 82}, {182, 74}, {160, 50}, {134, 22}, {162, 14}, {174, 22}, {180, 14}, {160, 92}}) {
        expectColor(batched.Pixel(x, y), partial.Pixel(x, y), ("at " + std::to_string(x) + "," + std::to_string(y)).c_str());
    }
    EXPECT_EQ(batched.Draw(m.List()).size(), 1u) << "drawn whole again";
}

}  // namespace
}  // namespace engine
