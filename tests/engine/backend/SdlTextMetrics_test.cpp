#include "engine/backend/sdl/SdlTextMetrics.h"

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/UiScene.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace engine {
namespace {

// The metrics must be what the renderer's rasteriser makes, or a label that "fits" overflows.
TEST(SdlTextMetrics, MeasureWhatSdlTtfRasterises) {
    SdlTextMetrics metrics;
    for (const bool bold : {false, true}) {
        for (const int size : {13, 24, 41}) {
            SCOPED_TRACE(::testing::Message() << "bold " << bold << ", " << size << " px");
            TTF_Font* font = TTF_OpenFont(bold ? SdlRenderer::BOLD_FONT : SdlRenderer::REGULAR_FONT, size);
            ASSERT_NE(font, nullptr);
            const SDL_Color white{255, 255, 255, 255};
            SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Новая жизнь через", white);
            SDL_Surface* block = TTF_RenderUTF8_Blended_Wrapped(font, "Ab\nНет, спасибо\nÜ", white, 0);
            ASSERT_NE(line, nullptr);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(metrics.LineWidth("Новая жизнь через", "", bold, size), static_cast<float>(line->w));
            EXPECT_EQ(metrics.BlockHeight(3, "", bold, size), static_cast<float>(block->h));
            EXPECT_EQ(metrics.BlockHeight(1, "", bold, size), static_cast<float>(line->h));
            SDL_FreeSurface(line);
            SDL_FreeSurface(block);
            TTF_CloseFont(font);
        }
    }
}

// A word too wide for its label is drawn smaller, whole, inside the label: none of its ink
// lies beside the box, and it is one line (its ink is no taller than one line).
TEST(SdlTextMetrics, ALabelDrawsAWordTooWideWholeInsideItsBox) {
    testing::UiScene scene(300, 120);
    scene.world.ProvideService<ITextMetrics>(std::make_unique<SdlTextMetrics>());
    Canvas& canvas = scene.OverlayCanvas();
    const Rect box{100.0f, 20.0f, 86.0f, 54.0f};
    auto& label = scene.Element(canvas.Owner(), "timerText", box).Owner().AddComponent<Text>();
    label.SetFontSize(24.0f);
    label.SetBold(true);
    label.SetText("Полно");
    DrawListBuilder builder;
    const DrawList& list = builder.Build(scene.world);
    ASSERT_EQ(list.Texts.size(), 1u);
    EXPECT_EQ(list.Texts[0].Content, "Полно");
    EXPECT_LT(list.Texts[0].FontSize, 24.0f);

    SdlOffscreen screen(300, 120);
    screen.Draw(list);
    int top = -1;
    int bottom = 1000;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (screen.Pixel(x, y).R < 0.5f) continue;
            EXPECT_TRUE(x >= box.X && x < box.XMax()) << "ink beside the box at x " << x;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    }
    ASSERT_GE(top, 0) << "nothing drawn";
    EXPECT_LT(top - bottom, static_cast<int>(list.Texts[0].FontSize * 1.2f)) << "broken over two lines";
}

// The renderer draws a fitted label in the lines the fitting chose and breaks none of them again:
// SDL_ttf's own wrapping measures a line otherwise than a line's width does, and broke these
// lines, which fit, once more (an orphan word under the line it belongs to). Drawn as fitted,
// the ink is no taller than the fitted lines' block.
TEST(SdlTextMetrics, ALabelIsDrawnInTheLinesItWasFittedTo) {
    struct Case {
        const char* Text;
        float Size;
        Rect Box;
    };
    const Case cases[] = {
        {"Мышь: щелчок — найти, перетаскивание — осмотреться, колесо или правая кнопка — приблизить. Escape — назад "
         "или пауза.",
         28.0f, {10.0f, 10.0f, 700.0f, 150.0f}},
        {"Найдите все предметы из списка. Сводите пальцы, чтобы приблизить, и двигайте сцену. Ошибки стоят времени.",
         30.0f, {10.0f, 10.0f, 700.0f, 48.0f}},
        {"Maus: Klicken zum Finden, Ziehen zum Umsehen, Rad oder Rechtsziehen zum Zoomen. Escape: zurück oder Pause.",
         28.0f, {10.0f, 10.0f, 700.0f, 150.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        testing::UiScene scene(720, 220);
        auto metrics = std::make_unique<SdlTextMetrics>();
        SdlTextMetrics& measure = *metrics;
        scene.world.ProvideService<ITextMetrics>(std::move(metrics));
        auto& label = scene.Element(scene.OverlayCanvas().Owner(), "label", c.Box).Owner().AddComponent<Text>();
        label.SetFontSize(c.Size);
        label.SetBold(true);
        label.SetText(c.Text);
        DrawListBuilder builder;
        const DrawList& list = builder.Build(scene.world);
        ASSERT_EQ(list.Texts.size(), 1u);
        const DrawText& drawn = list.Texts[0];
        const int lines = 1 + static_cast<int>(std::count(drawn.Content.begin(), drawn.Content.end(), '\n'));
        ASSERT_GT(lines, 1) << "a case that needs its lines broken";

        SdlOffscreen screen(720, 220);
        screen.Draw(list);
        int top = -1;
        int bottom = 1000;
        for (int y = 0; y < 220; ++y) {
            for (int x = 0; x < 720; ++x) {
                if (screen.Pixel(x, y).R < 0.5f) continue;
                top = std::max(top, y);
                bottom = std::min(bottom, y);
            }
        }
        ASSERT_GE(top, 0) << "nothing drawn";
        const int size = static_cast<int>(drawn.FontSize);
        EXPECT_LE(top - bottom + 1, static_cast<int>(measure.BlockHeight(lines, "", true, size)))
            << "drawn in more lines than the " << lines << " fitted:\n" << drawn.Content;
    }
}

}  // namespace
}  // namespace engine
