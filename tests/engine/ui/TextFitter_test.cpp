#include "engine/ui/TextFitter.h"

#include "engine/core/World.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/HalfEmMetrics.h"
#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace engine {
namespace {

using testing::HalfEmMetrics;

struct FitCase {
    const char* Name;
    const char* Text;
    bool Wrap;
    float Size;
    Vec2 Box;
    const char* Content;
    float Chosen;
    bool Fits;
};

class TextFitterTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitterTest, BreaksBetweenWordsThenShrinks) {
    const FitCase& c = GetParam();
    HalfEmMetrics metrics;
    const auto result = TextFitter::Fit(metrics, {c.Text, "", false, c.Wrap, c.Size, c.Box});
    EXPECT_EQ(result.Content, c.Content);
    EXPECT_EQ(result.PixelSize, c.Chosen);
    EXPECT_EQ(result.Fits, c.Fits);
}

// At 20 px a glyph is 10 px wide and a line 20 px high.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitterTest,
    ::testing::Values(
        FitCase{"FitsAsItIs", "Full", true, 20.0f, {100.0f, 20.0f}, "Full", 20.0f, true},
        FitCase{"WrapsBetweenWords", "aaa bbb ccc", true, 20.0f, {70.0f, 60.0f}, "aaa bbb\nccc", 20.0f, true},
        FitCase{"KeepsItsOwnBreaks", "aa\nbb cc", true, 20.0f, {100.0f, 40.0f}, "aa\nbb cc", 20.0f, true},
        FitCase{"SkipsRunsOfSpaces", "aa   bb", true, 20.0f, {40.0f, 40.0f}, "aa\nbb", 20.0f, true},
        // One word wider than the box is drawn smaller, not broken: 6 glyphs into 50 px need 16 px.
        FitCase{"ShrinksAWordTooWide", "Polnoe", true, 20.0f, {50.0f, 20.0f}, "Polnoe", 16.0f, true},
        // Two lines would be too tall for 30 px; smaller, both words go on one line.
        FitCase{"ShrinksRatherThanOverflowDown", "ab cd", true, 20.0f, {45.0f, 30.0f}, "ab cd", 18.0f, true},
        FitCase{"NoWrapShrinksTheLine", "abcdef", false, 20.0f, {48.0f, 20.0f}, "abcdef", 16.0f, true},
        // Half the size is the floor: below it the text is reported, laid out at the floor.
        FitCase{"TooLongEvenAtHalfSize", "abcdefghij", true, 20.0f, {40.0f, 20.0f}, "abcdefghij", 10.0f, false},
        FitCase{"ALongWordOnItsOwnLine", "a abcdefghij b", true, 20.0f, {40.0f, 100.0f}, "a\nabcdefghij\nb", 10.0f, false},
        FitCase{"FractionalSizesRound", "ab", true, 19.6f, {20.0f, 20.0f}, "ab", 20.0f, true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.Name); });

// A label lays its text out with the World's metrics and draws the fit; it measures again only
// when its text or its size on the screen changes.
TEST(TextLabelFit, DrawsTheFitAndKeepsItUntilSomethingChanges) {
    testing::UiScene scene(400, 300);
    auto metrics = std::make_unique<HalfEmMetrics>();
    HalfEmMetrics& measured = *metrics;
    scene.world.ProvideService<ITextMetrics>(std::move(metrics));
    Canvas& canvas = scene.OverlayCanvas();
    auto& label = scene.Element(canvas.Owner(), "label", {10.0f, 10.0f, 70.0f, 60.0f}).Owner().AddComponent<Text>();
    label.SetFontSize(20.0f);
    label.SetText("aaa bbb ccc");
    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Texts.size(), 1u);
    EXPECT_EQ(list.Texts[0].Content, "aaa bbb\nccc");
    EXPECT_EQ(label.Place(Affine2{}, {0.0f, 0.0f, 70.0f, 60.0f}).Fits, true);

    const int calls = measured.Calls;
    builder.Build(scene.world);
    EXPECT_EQ(measured.Calls, calls) << "a still label is not measured again";
    label.SetText("aaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(builder.Build(scene.world).Texts[0].FontSize, 10.0f);
    EXPECT_EQ(label.Place(Affine2{}, {0.0f, 0.0f, 70.0f, 60.0f}).Fits, false);
}

// A window scaled to nothing (opening or closing) draws none of its labels, not even a pixel's
// worth; from half a pixel up they are drawn again.
TEST(TextLabelFit, NothingIsDrawnUnderHalfAPixel) {
    for (const bool withMetrics : {true, false}) {
        testing::UiScene scene(400, 300);
        if (withMetrics) scene.world.ProvideService<ITextMetrics>(std::make_unique<HalfEmMetrics>());
        Canvas& canvas = scene.OverlayCanvas();
        GameObject& window = scene.Element(canvas.Owner(), "window", {0.0f, 0.0f, 400.0f, 300.0f}).Owner();
        auto& label = scene.Element(window, "label", {10.0f, 10.0f, 200.0f, 60.0f}).Owner().AddComponent<Text>();
        label.SetFontSize(20.0f);
        label.SetText("Level 3");
        DrawListBuilder builder;
        // The label is 20 units high: 0.4 px at 0.02, 0.6 px at 0.03.
        for (const auto& [scale, drawn] : {std::pair{0.0f, 0u}, {0.02f, 0u}, {0.03f, 1u}, {1.0f, 1u}}) {
            window.GetTransform().SetLocalScale({scale, scale, 1.0f});
            EXPECT_EQ(builder.Build(scene.world).Texts.size(), drawn) << "scale " << scale << " metrics " << withMetrics;
        }
    }
}

TEST(TextLabelFit, WithoutMetricsTheLabelIsDrawnAsItIs) {
    testing::UiScene scene(400, 300);
    Canvas& canvas = scene.OverlayCanvas();
    auto& label = scene.Element(canvas.Owner(), "label", {10.0f, 10.0f, 70.0f, 60.0f}).Owner().AddComponent<Text>();
    label.SetFontSize(20.0f);
    label.SetText("aaa bbb ccc");
    DrawListBuilder builder;
    EXPECT_EQ(builder.Build(scene.world).Texts[0].Content, "aaa bbb ccc");
    EXPECT_FALSE(label.Place(Affine2{}, {0.0f, 0.0f, 70.0f, 60.0f}).Fits.has_value());
}

}  // namespace
}  // namespace engine
