/*
 * Sets up small scenes, builds a draw list from each and checks the passes, commands, vertices and
 * texts in it. A pass covers a run of consecutive commands, and a command refers to its own range
 * of vertices and indices or to a text entry, so the checks follow these links from the pass down.
 * Camera passes come before canvas passes, and canvases follow their sorting order. Positions in
 * the list are screen pixels with y pointing up, so expected values are world or canvas positions
 * after scaling and shifting.
 */
#include "engine/render/DrawListBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::UiScene;

// Gives the texture and the sprite the same name, which lets spriteNames tell later what was
// drawn. The texture is plain opaque white with four bytes per pixel, and the pivot is the centre.
// Sizes are cut to whole pixels.
std::shared_ptr<const Sprite> sprite(const std::string& name, float w = 100, float h = 50) {
    const int iw = static_cast<int>(w);
    const int ih = static_cast<int>(h);
    auto texture = Texture::FromPixels(name, iw, ih, std::vector<std::uint8_t>(static_cast<std::size_t>(iw * ih * 4), 255));
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, name);
}

// The position is the sprite's centre. With the default size and a pixel camera, the sprite
// reaches 50 pixels to each side and 25 up and down.
SpriteRenderer& spriteAt(UiScene& scene, const std::string& name, Vec3 position, int order = 0) {
    GameObject& o = scene.world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    auto& r = o.AddComponent<SpriteRenderer>(sprite(name));
    r.SetSortingOrder(order);
    return r;
}

// Reads the draw order of one pass from the texture names. It suits only passes whose commands all
// have a texture, so not those with texts or images without a sprite. A pass index out of range
// throws.
std::vector<std::string> spriteNames(const DrawList& list, std::size_t pass = 0) {
    std::vector<std::string> names;
    const DrawPass& p = list.Passes.at(pass);
    for (std::uint32_t i = p.FirstCommand; i < p.FirstCommand + p.CommandCount; ++i) {
        names.push_back(list.Commands[i].Tex->Name());
    }
    return names;
}

TEST(DrawListBuilder, SpritesAreSortedByOrderThenDepthThenCreation) {
    UiScene scene;
    scene.PixelCamera();
    // Created first but drawn last: the sorting order outranks both depth and creation.
    spriteAt(scene, "top", {100, 100, 0}, 2);
    // The camera looks along positive z, so z 5 is farther away than z 1 and is drawn earlier,
    // beneath the nearer sprites.
    spriteAt(scene, "far", {100, 100, 5}, 0);
    spriteAt(scene, "near", {100, 100, 1}, 0);
    // Same order and depth as the sprite before it, so only the creation order can decide between
    // them.
    spriteAt(scene, "near-later", {100, 100, 1}, 0);
    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Passes.size(), 1u);
    EXPECT_EQ(spriteNames(list), (std::vector<std::string>{"far", "near", "near-later", "top"}));
}

TEST(DrawListBuilder, SpritesBecomeScreenQuadsThroughTheirCamera) {
    UiScene scene(1280, 720);
    Camera& camera = scene.PixelCamera();
    camera.SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    camera.SetBackgroundColor(Color::FromHex(0x102030));
    // The right half shows world x 320..960 at one pixel per unit, shifted right by 320.
    SpriteRenderer& r = spriteAt(scene, "box", {640, 360, 0});
    r.SetColor({1, 0.5f, 0.25f, 0.5f});
    // Doubles the width from 100 to 200 and leaves the height at 50.
    r.GetTransform().SetLocalScale({2, 1, 1});
    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Passes.size(), 1u);
    const DrawPass& pass = list.Passes[0];
    EXPECT_EQ(pass.Type, DrawPass::Kind::Camera);
    EXPECT_EQ(pass.Viewport, (Rect{640, 0, 640, 720}));
    EXPECT_TRUE(pass.ClearViewport);
    EXPECT_EQ(pass.Background, Color::FromHex(0x102030));
    ASSERT_EQ(list.Commands.size(), 1u);
    const DrawCommand& c = list.Commands[0];
    EXPECT_EQ(c.Tint, (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(c.Mat, Material::Default().get());
    // World x 640 lands on screen x 640 + 320 = 960. Half the width of 200 to the left gives 860,
    // and 360 - 25 gives 335.
    EXPECT_EQ(c.Bounds, (Rect{860, 335, 200, 50}));
    ASSERT_EQ(c.VertexCount, 4u);
    EXPECT_EQ(list.Vertices[c.FirstVertex].Position, (Vec2{860, 335}));
    // Vertex 2 lies diagonally opposite vertex 0, at 860 + 200 = 1060 and 335 + 50 = 385, and
    // shows the opposite corner of the texture.
    EXPECT_EQ(list.Vertices[c.FirstVertex + 2].Position, (Vec2{1060, 385}));
    EXPECT_EQ(list.Vertices[c.FirstVertex + 2].Uv, (Vec2{1, 1}));
    EXPECT_EQ(c.IndexCount, 6u);
}

TEST(DrawListBuilder, CamerasSeeOnlyWhatIsInTheirViewAndOnTheirLayers) {
    UiScene scene(1280, 720);
    // Created first with the higher number, this camera must still end up as the second pass.
    Camera& front = scene.PixelCamera("front", 1.0f);
    // Bit 4 stands for layer 4. The other camera gets the complement of this mask, so no sprite
    // can appear in both passes.
    front.SetCullingMask(1u << 4);
    front.SetClearsBackground(false);
    scene.PixelCamera("back", 0.0f).SetCullingMask(~(1u << 4));
    spriteAt(scene, "inside", {640, 360, 0});
    // Centred at -40 and 100 wide, it ends at x = 10, so a strip of 10 pixels lies inside the
    // view.
    spriteAt(scene, "edge", {-40, 360, 0});       // half of it shows at the left edge
    spriteAt(scene, "outside", {-60, 360, 0});    // 50 wide: ends at x = -10
    // It is 50 high, so it starts at y = 775, above the screen's top edge at 720.
    spriteAt(scene, "above", {640, 800, 0});
    spriteAt(scene, "ui-layer", {640, 360, 0}).SetLayer(4);
    spriteAt(scene, "hidden", {640, 360, 0}).SetEnabled(false);
    scene.world.Find("inside")->AddComponent<SpriteRenderer>();  // no sprite: draws nothing
    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Passes.size(), 2u);
    EXPECT_EQ(spriteNames(list, 0), (std::vector<std::string>{"inside", "edge"}));
    EXPECT_EQ(spriteNames(list, 1), (std::vector<std::string>{"ui-layer"}));
    EXPECT_FALSE(list.Passes[1].ClearViewport);
}

TEST(DrawListBuilder, RevisionChangesOnlyWithTheFrame) {
    UiScene scene;
    scene.PixelCamera();
    SpriteRenderer& r = spriteAt(scene, "box", {640, 360, 0});
    auto material = Material::Create("glow", Material::Shading::Silhouette);
    r.SetSharedMaterial(material);
    DrawListBuilder builder;
    const std::uint64_t first = builder.Build(scene.world).Revision();
    // Building again without a change must keep the number, so a rebuild alone does not count as a
    // new frame.
    EXPECT_EQ(builder.Build(scene.world).Revision(), first);
    r.GetTransform().SetPosition({641, 360, 0});
    const std::uint64_t moved = builder.Build(scene.world).Revision();
    EXPECT_GT(moved, first);
    EXPECT_EQ(builder.Build(scene.world).Revision(), moved);
    // The renderer keeps the same material pointer, so comparing pointers would miss this change;
    // the material's values have to count too.
    material->SetVector("_Color", {1, 0, 0, 1});
    EXPECT_GT(builder.Build(scene.world).Revision(), moved);
    scene.world.Static<Screen>().Set(800, 600);
    const std::uint64_t resized = builder.Build(scene.world).Revision();
    // The material change already raised the number to at least moved + 1, so the resize shows
    // only in a value beyond that.
    EXPECT_GT(resized, moved + 1);
}

// The fill's covered area, from the polygon's triangles.
float area(const DrawList& list, const DrawCommand& c) {
    // Indices count from the command's first vertex, not from the start of the list, and each
    // three of them form a triangle.
    float sum = 0.0f;
    for (std::uint32_t i = 0; i < c.IndexCount; i += 3) {
        const Vec2 a = list.Vertices[c.FirstVertex + list.Indices[c.FirstIndex + i]].Position;
        const Vec2 b = list.Vertices[c.FirstVertex + list.Indices[c.FirstIndex + i + 1]].Position;
        const Vec2 d = list.Vertices[c.FirstVertex + list.Indices[c.FirstIndex + i + 2]].Position;
        // Half the cross product of two edges; for (0,0), (4,0), (0,2) that is 4 × 2 / 2 = 4. The
        // absolute value makes the winding direction irrelevant.
        sum += std::fabs((b.X - a.X) * (d.Y - a.Y) - (d.X - a.X) * (b.Y - a.Y)) * 0.5f;
    }
    return sum;
}

TEST(DrawListBuilder, FilledImagesDrawTheirAmount) {
    struct Case {
        const char* Name;
        Image::FillMethod Method;
        int Origin;
        bool Clockwise;
        float Amount;
        Rect Bounds;  // of the drawn part, screen pixels; the image covers (100..300, 100..200)
        Rect Uv;      // the texture part along the bounds
    };
    // The origin's meaning depends on the method: 0 is left and 1 right for horizontal, 1 is the
    // top for vertical, 0 is the bottom and 2 the top for radial. In the vertical case 0.4 of 100
    // pixels is 40, so the part starts at 200 - 40 = 160 and shows the texture from 0.6 up.
    // Clockwise from the bottom sweeps the left half first, and counter-clockwise from the top
    // sweeps the upper left quarter.
    const Case cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.25f, {100, 100, 50, 100}, {0, 0, 0.25f, 1}},
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.25f, {250, 100, 50, 100}, {0.75f, 0, 0.25f, 1}},
        {"vertical from the top", Image::FillMethod::Vertical, 1, true, 0.4f, {100, 160, 200, 40}, {0, 0.6f, 1, 0.4f}},
        {"radial half clockwise from the bottom", Image::FillMethod::Radial360, 0, true, 0.5f, {100, 100, 100, 100}, {0, 0, 0.5f, 1}},
        {"radial quarter counter-clockwise from the top", Image::FillMethod::Radial360, 2, false, 0.25f,
         {100, 150, 100, 50}, {0, 0.5f, 0.5f, 0.5f}},
        {"full", Image::FillMethod::Radial360, 3, true, 1.0f, {100, 100, 200, 100}, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UiScene scene(1280, 720);
        Canvas& canvas = scene.OverlayCanvas();
        Image& image = scene.ImageAt(canvas.Owner(), "fill", {100, 100, 200, 100});
        image.SetSprite(sprite("picture", 64, 64));
        image.SetType(Image::ImageType::Filled);
        image.SetFillMethod(c.Method);
        image.SetFillOrigin(c.Origin);
        image.SetFillClockwise(c.Clockwise);
        image.SetFillAmount(c.Amount);
        DrawListBuilder builder;
        const DrawList& list = builder.Build(scene.world);
        ASSERT_EQ(list.Commands.size(), 1u);
        const DrawCommand& cmd = list.Commands[0];
        EXPECT_EQ(cmd.Type, DrawCommand::Kind::Image);
        EXPECT_NEAR(cmd.Bounds.X, c.Bounds.X, 1e-3);
        EXPECT_NEAR(cmd.Bounds.Y, c.Bounds.Y, 1e-3);
        EXPECT_NEAR(cmd.Bounds.Width, c.Bounds.Width, 1e-3);
        EXPECT_NEAR(cmd.Bounds.Height, c.Bounds.Height, 1e-3);
        // The whole image covers 20,000 square pixels, so a quarter must cover 5,000. The bounds
        // alone would accept a wrong shape inside the right box.
        EXPECT_NEAR(area(list, cmd), 200.0f * 100.0f * c.Amount, 0.5f);
        // The ranges start inside out, so the first vertex already moves the ends towards real
        // values.
        float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
        for (std::uint32_t i = 0; i < cmd.VertexCount; ++i) {
            const Vec2 uv = list.Vertices[cmd.FirstVertex + i].Uv;
            u0 = std::min(u0, uv.X);
            u1 = std::max(u1, uv.X);
            v0 = std::min(v0, uv.Y);
            v1 = std::max(v1, uv.Y);
        }
        EXPECT_NEAR(u0, c.Uv.X, 1e-4);
        EXPECT_NEAR(u1, c.Uv.XMax(), 1e-4);
        EXPECT_NEAR(v0, c.Uv.Y, 1e-4);
        EXPECT_NEAR(v1, c.Uv.YMax(), 1e-4);
    }
}

TEST(DrawListBuilder, AnEmptyFillDrawsNothing) {
    UiScene scene;
    Image& image = scene.ImageAt(scene.OverlayCanvas().Owner(), "fill", {0, 0, 10, 10});
    image.SetType(Image::ImageType::Filled);
    // Zero must give no command at all, rather than one that covers no area.
    image.SetFillAmount(0.0f);
    DrawListBuilder builder;
    EXPECT_TRUE(builder.Build(scene.world).Commands.empty());
}

TEST(DrawListBuilder, SlicedImagesKeepTheirCornersAsTheyStretch) {
    struct Case {
        const char* Name;
        Rect Area;              // screen pixels
        float Scale;            // border scale
        float Left, Right;      // the drawn corner widths expected
        float Bottom, Top;
        std::size_t Parts;      // an empty middle column draws nothing
    };
    // The sprite is 100 × 50 with borders left 20, bottom 10, right 30, top 5.
    const Case cases[] = {
        {"stretched wide", {100, 100, 400, 200}, 1.0f, 20, 30, 10, 5, 9},
        {"borders scaled", {100, 100, 400, 200}, 0.5f, 10, 15, 5, 2.5f, 9},
        {"narrower than both borders", {100, 100, 25, 200}, 1.0f, 10, 15, 10, 5, 6},
    };
    // In the narrow case the borders need 20 + 30 = 50 pixels but have 25, so both shrink by half
    // to 10 and 15. That leaves no middle column, and 9 parts become 2 × 3 = 6. The height of 200
    // has room enough, so the bottom and top borders stay at 10 and 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UiScene scene(1280, 720);
        Image& image = scene.ImageAt(scene.OverlayCanvas().Owner(), "panel", c.Area);
        image.SetSprite(sprite("panel", 100, 50));
        image.SetType(Image::ImageType::Sliced);
        // The values are given as left, bottom, right, top.
        image.SetSliceBorder({20, 10, 30, 5});
        image.SetBorderScale(c.Scale);
        DrawListBuilder builder;
        const DrawList& list = builder.Build(scene.world);
        ASSERT_EQ(list.Commands.size(), c.Parts);
        // The checks rely on the order of the parts: the lower left comes first, the upper right
        // last, and of nine parts the one at index 4 is the centre.
        const DrawCommand& lowerLeft = list.Commands.front();
        const DrawCommand& upperRight = list.Commands.back();
        EXPECT_NEAR(lowerLeft.Bounds.X, c.Area.X, 1e-3);
        EXPECT_NEAR(lowerLeft.Bounds.Width, c.Left, 1e-3);
        EXPECT_NEAR(lowerLeft.Bounds.Height, c.Bottom, 1e-3);
        EXPECT_NEAR(upperRight.Bounds.Width, c.Right, 1e-3);
        EXPECT_NEAR(upperRight.Bounds.Height, c.Top, 1e-3);
        EXPECT_NEAR(upperRight.Bounds.XMax(), c.Area.XMax(), 1e-3);
        EXPECT_NEAR(upperRight.Bounds.YMax(), c.Area.YMax(), 1e-3);
        float covered = 0.0f;
        for (const DrawCommand& cmd : list.Commands) covered += area(list, cmd);
        EXPECT_NEAR(covered, c.Area.Width * c.Area.Height, 0.5f) << "the nine parts tile the rectangle";
        // The corner shows exactly the sprite's corner, the centre the sprite's middle.
        const DrawVertex* corner = &list.Vertices[lowerLeft.FirstVertex];
        // Vertex 2 is the corner part's inner corner, at 20 / 100 = 0.2 across and 10 / 50 = 0.2
        // up. The same values hold in all three cases, because shrinking a border changes how
        // large it is drawn and not which part of the texture it shows.
        EXPECT_NEAR(corner[2].Uv.X, 0.2f, 1e-4);
        EXPECT_NEAR(corner[2].Uv.Y, 0.2f, 1e-4);
        if (c.Parts == 9) {
            const DrawVertex* middle = &list.Vertices[list.Commands[4].FirstVertex];
            EXPECT_NEAR(middle[0].Uv.X, 0.2f, 1e-4);
            // The right border starts at (100 - 30) / 100 = 0.7 and the top border at (50 - 5) /
            // 50 = 0.9.
            EXPECT_NEAR(middle[2].Uv.X, 0.7f, 1e-4);
            EXPECT_NEAR(middle[2].Uv.Y, 0.9f, 1e-4);
        }
    }
}

TEST(DrawListBuilder, ASlicedImageWithoutASpriteIsOneFlatQuad) {
    UiScene scene;
    Image& image = scene.ImageAt(scene.OverlayCanvas().Owner(), "flat", {0, 0, 10, 10});
    image.SetType(Image::ImageType::Sliced);
    // Borders are set, but there is no sprite to cut up, so a single command without a texture
    // must come out instead of nine.
    image.SetSliceBorder({4, 4, 4, 4});
    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Tex, nullptr);
}

TEST(DrawListBuilder, CanvasesDrawAfterCamerasWithGroupAlphaAndTexts) {
    UiScene scene(1280, 720);
    scene.PixelCamera();
    spriteAt(scene, "backdrop", {640, 360, 0});
    // Created before the other canvas, so only its higher sorting order can place it last.
    Canvas& top = scene.OverlayCanvas("top", {1920, 1080});
    top.SetSortingOrder(10);
    Canvas& hud = scene.OverlayCanvas("hud");
    GameObject& panel = scene.Element(hud.Owner(), "panel", {0, 0, 400, 400}).Owner();
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    scene.ImageAt(panel, "dim", {0, 0, 100, 100}).SetAlpha(0.8f);
    GameObject& inner = scene.Element(panel, "inner", {0, 0, 100, 100}).Owner();
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    scene.ImageAt(inner, "deep", {0, 0, 10, 10});
    GameObject& own = scene.Element(panel, "own", {0, 0, 100, 100}).Owner();
    // This cuts the chain of groups: the panel's alpha of 0.5 must not reach the image below.
    own.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    scene.ImageAt(own, "free", {0, 0, 10, 10});
    Text& label = scene.Element(top.Owner(), "label", {30, 60, 300, 90}).Owner().AddComponent<Text>();
    label.SetText("Level 12");
    label.SetFontSize(48);
    label.SetColor({1, 1, 1, 0.5f});
    label.SetAlignment(TextAlignment::UpperRight);

    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Passes.size(), 3u);
    EXPECT_EQ(list.Passes[1].Type, DrawPass::Kind::Canvas);
    ASSERT_EQ(list.Passes[1].CommandCount, 3u);  // the hud (order 0) before the top canvas
    // The commands of all passes share one array, so the index within the canvas pass is added to
    // the pass's first command.
    const auto alphaOf = [&](std::uint32_t i) { return list.Commands[list.Passes[1].FirstCommand + i].Tint.A; };
    // The panel's 0.5 times the image's own 0.8.
    EXPECT_FLOAT_EQ(alphaOf(0), 0.4f);
    // Nested groups multiply: 0.5 × 0.5 = 0.25 for an image that is itself opaque.
    EXPECT_FLOAT_EQ(alphaOf(1), 0.25f);
    EXPECT_FLOAT_EQ(alphaOf(2), 1.0f);
    ASSERT_EQ(list.Passes[2].CommandCount, 1u);
    const DrawCommand& text = list.Commands[list.Passes[2].FirstCommand];
    ASSERT_EQ(text.Type, DrawCommand::Kind::Text);
    const DrawText& t = list.Texts[text.TextIndex];
    EXPECT_EQ(t.Content, "Level 12");
    EXPECT_FLOAT_EQ(t.FontSize, 32.0f);  // 48 canvas units at 2/3 pixels each
    EXPECT_FLOAT_EQ(t.Tint.A, 0.5f);
    EXPECT_EQ(t.Alignment, TextAlignment::UpperRight);
    // The canvas is laid out for 1920 × 1080 and shown at 1280 × 720, so 30, 60 and 300 units
    // become 20, 40 and 200 pixels.
    EXPECT_NEAR(t.Area.X, 20.0f, 1e-3);
    EXPECT_NEAR(t.Area.Y, 40.0f, 1e-3);
    EXPECT_NEAR(t.Area.Width, 200.0f, 1e-3);
}

TEST(DrawListBuilder, AShadowedLabelDrawsItsShadowFirstMovedAndFadedWithIt) {
    UiScene scene(1280, 720);
    Canvas& top = scene.OverlayCanvas("top", {1920, 1080});
    Text& label = scene.Element(top.Owner(), "label", {30, 60, 300, 90}).Owner().AddComponent<Text>();
    label.SetText("+50");
    label.SetColor({1, 1, 1, 0.5f});
    label.SetShadow({0, 0, 0, 0.8f}, {3, -6});
    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Texts.size(), 2u);
    // The shadow has to come first so that the label is drawn over it.
    const DrawText& shadow = list.Texts[0];
    const DrawText& text = list.Texts[1];
    EXPECT_EQ(shadow.Content, "+50");
    EXPECT_FLOAT_EQ(shadow.Tint.R, 0.0f);
    // The shadow's own alpha of 0.8 is multiplied by the label's 0.5, so a label that fades out
    // takes its shadow along.
    EXPECT_FLOAT_EQ(shadow.Tint.A, 0.4f);
    EXPECT_FLOAT_EQ(text.Tint.R, 1.0f);
    EXPECT_NEAR(shadow.Area.X - text.Area.X, 2.0f, 1e-3);  // canvas units at 2/3 pixels each
    // The offset scales with the canvas: -6 × 2/3 = -4, and the minus sign means downwards.
    EXPECT_NEAR(shadow.Area.Y - text.Area.Y, -4.0f, 1e-3);
}

// Text storage is reused from frame to frame: what a label says now is all a frame carries.
TEST(DrawListBuilder, TextsOfEarlierFramesLeaveNothingBehind) {
    UiScene scene(1280, 720);
    Canvas& hud = scene.OverlayCanvas("hud");
    Text& first = scene.Element(hud.Owner(), "first", {0, 0, 300, 90}).Owner().AddComponent<Text>();
    Text& second = scene.Element(hud.Owner(), "second", {0, 100, 300, 90}).Owner().AddComponent<Text>();
    first.SetText("A label long enough to live on the heap");
    first.SetFont("fonts/serif");
    second.SetText("Two");
    DrawListBuilder builder;
    // Two builds before the change and two after it would also reveal leftovers that surface a
    // frame late.
    builder.Build(scene.world);
    builder.Build(scene.world);
    // An empty label draws nothing, so the second label moves into entry 0, which held the long
    // text and the serif font until now.
    first.SetText("");
    second.SetText("Short");
    builder.Build(scene.world);
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Texts.size(), 1u);
    EXPECT_EQ(list.Texts[0].Content, "Short");
    // The second label never set a font. A leftover from the entry's earlier use would show here
    // as the serif font.
    EXPECT_EQ(list.Texts[0].Font, "");
    first.SetText("Back");
    const DrawList& again = builder.Build(scene.world);
    // The first label takes entry 0 again with the font it was given at the start, and the second
    // goes back to entry 1.
    ASSERT_EQ(again.Texts.size(), 2u);
    EXPECT_EQ(again.Texts[0].Content, "Back");
    EXPECT_EQ(again.Texts[0].Font, "fonts/serif");
    EXPECT_EQ(again.Texts[1].Content, "Short");
}

}  // namespace
}  // namespace engine
