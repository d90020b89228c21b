/*
 * Drives the demo with text commands on a simulated harness, then checks sampled pixels of a
 * software-drawn frame, the exact messages with which a press is refused, and the output of a
 * whole headless run. The fixture fills a registry, builds the harness from it and feeds it
 * scripts one line at a time. A frame is drawn only when a test asks for one, from the world as it
 * stands then, so commands must run before the pixels they affect are read.
 */
#include "sandbox/demo/DemoApp.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Button.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace sandbox::demo {
namespace {

using engine::Color;

// The demo on the harness, with a frame drawn by the software renderer on demand.
class DemoAppTest : public ::testing::Test {
protected:
    // The registry is filled before the harness is built from it. Console logging is off for the
    // length of the test, and TearDown points it back to stderr.
    void SetUp() override {
        engine::Log::SetConsole(nullptr);
        DemoApp::Register(mRegistry);
        engine::SimOptions options;
        options.Identity.ApplicationId = "sandbox.demo";
        options.DataFolder = mFolder;
        mHarness = std::make_unique<engine::SimHarness>(mRegistry, options);
    }
    void TearDown() override {
        // Destroyed while the console is still silent, so anything logged on the way down stays
        // out of the test output.
        mHarness.reset();
        engine::Log::SetConsole(stderr);
    }
    // Lines are numbered from 1. A SimError is not caught here, so a command that fails ends the
    // test.
    void run(const char* script) {
        std::istringstream lines(script);
        int number = 0;
        for (std::string line; std::getline(lines, line);) mHarness->RunLine(++number, line);
    }
    // Gives the error's text, or "no failure" when the command went through, so one comparison
    // covers both outcomes.
    std::string failure(const char* line) {
        try {
            mHarness->RunLine(1, line);
        } catch (const engine::SimError& e) {
            return e.what();
        }
        return "no failure";
    }
    engine::SdlOffscreen& draw() {
        const engine::DrawList& list = mBuilder.Build(mHarness->GetWorld());
        // Created once, with the size of the first draw list, so a script has to set the screen
        // size before the first draw.
        if (!mScreen) mScreen = std::make_unique<engine::SdlOffscreen>(list.ScreenWidth, list.ScreenHeight);
        mScreen->Draw(list);
        return *mScreen;
    }

    // A folder of its own for each test, removed after it: runs at the same time never share one.
    engine::test::TempDir mTemp;
    // Initialised from mTemp, which therefore has to be declared above it.
    const std::filesystem::path mFolder = mTemp.Path();
    engine::SimRegistry mRegistry;
    std::unique_ptr<engine::SimHarness> mHarness;
    engine::DrawListBuilder mBuilder;
    std::unique_ptr<engine::SdlOffscreen> mScreen;
};

// Compares channel by channel and ignores alpha. On a 0 to 1 scale the default tolerance is about
// 20 steps of 255, and the 0.02 used for flat UI colours about 5.
bool near(Color a, Color b, float tolerance = 0.08f) {
    return std::fabs(a.R - b.R) < tolerance && std::fabs(a.G - b.G) < tolerance && std::fabs(a.B - b.B) < tolerance;
}

TEST_F(DemoAppTest, TheFrameShowsTheSceneTheHudAndThePopupAsAPlayerSeesThem) {
    run("screen 1280 720\nstart\nframes 2");
    {
        auto& screen = draw();
        EXPECT_EQ(screen.Width(), 1280);
        // Sky is expected at y 700 and the hill at y 20 of 720, so pixel rows count upwards from
        // the bottom.
        const Color sky = screen.Pixel(640, 700);
        EXPECT_GT(sky.B, sky.G);
        EXPECT_GT(sky.B, sky.R);
        const Color hill = screen.Pixel(640, 20);
        EXPECT_GT(hill.G, hill.R);
        EXPECT_GT(hill.G, hill.B);
        EXPECT_TRUE(near(screen.Pixel(652, 348), Color::FromHex(0xffb300))) << "the topaz in the middle";
        EXPECT_TRUE(near(screen.Pixel(1070, 40), Color::FromHex(0x1d3557), 0.02f)) << "the info button";
    }
    // The centre of the 1280 by 720 screen, where the topaz was just sampled 12 pixels off the
    // middle.
    run("tap 640 360");
    {
        const Color found = draw().Pixel(652, 348);
        // A found gem is a grey silhouette at 80 % over the sky: nearly grey, no longer yellow.
        EXPECT_LT(std::max({found.R, found.G, found.B}) - std::min({found.R, found.G, found.B}), 0.15f);
        EXPECT_LT(found.R, 0.5f);
    }
    run("press InfoButton");
    // Copied as a colour, not held as a reference to the screen, because the next draw paints over
    // the same surface.
    const Color opening = draw().Pixel(400, 480);
    run("wait 0.5");
    {
        auto& screen = draw();
        EXPECT_TRUE(near(screen.Pixel(400, 480), Color::FromHex(0xf7f3e8), 0.02f)) << "the popup's panel";
        EXPECT_FALSE(near(opening, Color::FromHex(0xf7f3e8), 0.02f)) << "the panel grows from the centre";
        EXPECT_TRUE(near(screen.Pixel(580, 246), Color::FromHex(0xc0392b), 0.02f)) << "the close button";
    }
}

TEST_F(DemoAppTest, PressRefusesWhatAPlayerCouldNotPress) {
    run("start\nframes 2");
    EXPECT_EQ(failure("press Popup/CloseButton"), "'Popup/CloseButton' is hidden (inactive)");
    EXPECT_EQ(failure("press NoSuchButton"), "no object at 'NoSuchButton'");
    EXPECT_EQ(failure("press FoundLabel"), "'FoundLabel' is not a UI button");
    mHarness->GetWorld().Find("InfoButton")->GetComponent<engine::Button>()->SetInteractable(false);
    EXPECT_EQ(failure("press InfoButton"), "'InfoButton' is not interactable");
    mHarness->GetWorld().Find("InfoButton")->GetComponent<engine::Button>()->SetInteractable(true);
    // Works again once the button is interactable. The next line reaches the same button by its
    // path instead of its bare name.
    EXPECT_EQ(failure("press InfoButton"), "no failure");
    EXPECT_EQ(failure("press Hud/InfoButton"), "no failure");
}

// Needs no fixture: RunHeadless gets only an output stream and a folder. The captured output is
// attached to the first checks, so a failed run shows how far it came.
TEST(DemoAppHeadless, PlaysToTheEndAndTellsWhatHappened) {
    const engine::test::TempDir folder;
    std::ostringstream out;
    EXPECT_EQ(DemoApp::RunHeadless(out, folder.Path()), 0) << out.str();
    EXPECT_NE(out.str().find("[DemoController] found GemTopaz (1/8)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("[DemoController] popup opened"), std::string::npos);
    EXPECT_NE(out.str().find("ran headless to the end"), std::string::npos);
}

}  // namespace
}  // namespace sandbox::demo
