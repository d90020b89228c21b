// The screens around the loop as a player sees them, drawn by the software renderer at 16:9,
// 4:3 and 20:9: the pre-start screen's progress bar, the curtain closed and open, the start
// screen's Play button and the preloader's indicator. VELLMOOR_SCREENSHOTS=folder keeps the
// frames as PNG files for a person to look at.
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/render/DrawListBuilder.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/GamePrestartScreen.h"
#include "src/ui/PreloaderScreen.h"
#include "src/ui/StartPauseScreen.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/support/ScreensTestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace vellmoor::ui {
namespace {

using engine::Color;

// Name goes into both the PNG file names and the test names, and GoogleTest accepts only letters,
// digits and underscores in the latter.
struct Size final {
    int Width;
    int Height;
    const char* Name;
};

// The two colour tests exclude each other: this one needs green below 0.2, orange needs it above
// 0.3. White and grey fail both, as their channels are equal.
bool curtainRed(Color c) { return c.R > 0.3f && c.G < 0.2f && c.B < 0.2f; }
bool orange(Color c) { return c.R > 0.6f && c.G > 0.3f && c.G < c.R && c.B < 0.45f; }
float brightness(Color c) { return (c.R + c.G + c.B) / 3.0f; }

class LoopScreensLookTest : public ::testing::TestWithParam<Size> {
protected:
    LoopScreensLookTest() : mWorld(GetParam().Width, GetParam().Height) {}

    engine::SdlOffscreen& draw(const std::string& name) {
        // With the variable unset nothing is written, and the checks run on the offscreen frame
        // either way.
        if (const char* folder = std::getenv("VELLMOOR_SCREENSHOTS")) {
            engine::SdlScreenshot::Capture(mWorld.World(),
                                           std::filesystem::path(folder) / (std::string(GetParam().Name) + "_" + name + ".png"));
        }
        const engine::DrawList& list = mBuilder.Build(mWorld.World());
        // The surface is made on the first draw, when the list tells its size, and reused
        // afterwards. A reference from an earlier call therefore shows the newest frame, so a
        // colour to be compared later has to be copied out first.
        if (!mScreen) mScreen = std::make_unique<engine::SdlOffscreen>(list.ScreenWidth, list.ScreenHeight);
        mScreen->Draw(list);
        return *mScreen;
    }
    // Canvas units (1080 high, centred) to screen pixels, origin lower-left.
    Color at(engine::SdlOffscreen& screen, float x, float y) {
        // The scale comes from the height alone, so a wider screen adds room at the sides without
        // moving things away from the centre. At 1920 by 1080 the scale is 1 and the point (-225,
        // -110) is pixel (735, 430).
        const float scale = static_cast<float>(GetParam().Height) / 1080.0f;
        return screen.Pixel(static_cast<int>(GetParam().Width / 2.0f + x * scale),
                            static_cast<int>(GetParam().Height / 2.0f + y * scale));
    }
    // The helper returns void because ASSERT_TRUE needs that; a failure ends the helper, not the
    // test that called it.
    void initState() {
        bool inited = false;
        state::GlobalGameData::Init().Then([&inited] { inited = true; });
        mWorld.Step(3);
        ASSERT_TRUE(inited);
    }

    test::ScreensTestWorld mWorld;
    engine::DrawListBuilder mBuilder;
    std::unique_ptr<engine::SdlOffscreen> mScreen;
};

TEST_P(LoopScreensLookTest, ThePrestartBarFillsFromTheLeft) {
    {
        engine::ConstructionBatch batch(mWorld.World());
        ScreensLayout::BuildPrestartScreen(mWorld.World());
    }
    // At one half the fill ends in the middle of the bar, so the mirrored points at -225 and 225
    // lie on either side of its edge.
    UIManager::GamePrestartScreenSetProgress(0.5f);
    auto& screen = draw("prestart");
    EXPECT_TRUE(orange(at(screen, -225.0f, -110.0f))) << "the filled half";
    EXPECT_FALSE(orange(at(screen, 225.0f, -110.0f))) << "the half still to fill";
    EXPECT_GT(brightness(at(screen, 225.0f, -110.0f)), 0.7f) << "a light track, not greyed out as a disabled control";
    EXPECT_LT(brightness(screen.Pixel(2, 2)), 0.2f) << "a dark, even background to the edges";
    EXPECT_LT(brightness(screen.Pixel(GetParam().Width - 3, GetParam().Height - 3)), 0.2f);
}

TEST_P(LoopScreensLookTest, TheClosedCurtainCoversTheWholeWidthAndOpensToItsEdges) {
    BackCurtainAnimation::ShowNow();
    auto& closed = draw("curtain_closed");
    const int w = GetParam().Width;
    const int y = GetParam().Height / 2;
    // At a width of 1920 these are 2, 480, 960, 1440 and 1917: both edges, the middle of each
    // leaf, and the seam where the leaves meet.
    for (int x : {2, w / 4, w / 2, 3 * w / 4, w - 3}) EXPECT_TRUE(curtainRed(closed.Pixel(x, y))) << "closed at x " << x;
    bool opened = false;
    BackCurtainAnimation::Hide().Then([&opened] { opened = true; });
    mWorld.Seconds(0.5);
    // Checked with ASSERT, since a frame drawn halfway through the opening would say nothing about
    // the open curtain.
    ASSERT_TRUE(opened);
    // Open, the curtain object is switched off: nothing of it is drawn, not even the edges.
    auto& open = draw("curtain_open");
    EXPECT_FALSE(curtainRed(open.Pixel(w / 2, y)));
    EXPECT_FALSE(curtainRed(open.Pixel(2, y)));
}

TEST_P(LoopScreensLookTest, TheStartScreenShowsItsPlayButtonOnItsPanelOverTheCurtain) {
    // The global state has to be ready before the start screen is shown.
    initState();
    UIManager::StartPauseScreenShow(state::StartPauseScreenType::Start);
    mWorld.Seconds(1.2);
    auto& screen = draw("start");
    EXPECT_TRUE(orange(at(screen, -200.0f, -90.0f))) << "the Play button";
    EXPECT_GT(brightness(at(screen, -340.0f, 0.0f)), 0.7f) << "the light panel beside it";
    // The samples move outwards from button to panel to curtain. Even at 4:3, the narrowest case
    // with 720 units on each side, -600 is still on the screen.
    EXPECT_TRUE(curtainRed(at(screen, -600.0f, 0.0f))) << "the closed curtain around the panel";
}

TEST_P(LoopScreensLookTest, ThePreloaderDimsTheScreenAndLightsItsStarsAfterItsDelay) {
    BackCurtainAnimation::ShowNow();
    // Copied out before the next draw reuses the surface. The closed curtain gives this edge pixel
    // a steady colour to compare the dimming with.
    const Color before = draw("before_preloader").Pixel(2, GetParam().Height / 2);
    UIManager::GetPreloaderScreen()->Show(1.0f, -1.0f);
    mWorld.Seconds(0.6);
    auto& early = draw("preloader_early");
    // A black layer with alpha 0.68 lets 0.32 of the colour through, so a brightness of 0.3 would
    // drop to about 0.1.
    EXPECT_NEAR(brightness(early.Pixel(2, GetParam().Height / 2)), brightness(before) * (1.0f - 0.68f), 0.02f)
        << "dimmed to the default alpha";
    const Color topCell = at(early, 0.0f, 80.0f);
    EXPECT_FALSE(orange(topCell) || brightness(topCell) > 0.5f) << "no indicator before the delay";
    // This makes 1.35 s in all: the 1.0 s delay and the ring's 0.3 s before its first cell are
    // over, and the second cell is not due until 1.4 s.
    mWorld.Seconds(0.75);
    EXPECT_GT(brightness(at(draw("preloader_spinning"), 0.0f, 80.0f)), 0.4f) << "the first star lit";
}

INSTANTIATE_TEST_SUITE_P(Aspects, LoopScreensLookTest,
                         ::testing::Values(Size{1920, 1080, "16x9"}, Size{1440, 1080, "4x3"}, Size{2400, 1080, "20x9"}),
                         [](const auto& info) { return std::string("r") + info.param.Name; });

}  // namespace
}  // namespace vellmoor::ui
