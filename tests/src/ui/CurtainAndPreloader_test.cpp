/*
 * Checks the curtain, the preloader with its ring of cells, the pre-start screen and the rate
 * screen in simulated time. Each test sets up its own world first, because the screens are then
 * fetched through static accessors. Most checks turn on when a completion becomes ready: within
 * the call if there is nothing to do, after the fades otherwise, and not at all if an opposite
 * request overtakes it.
 */
#include "src/ui/BackCurtainAnimation.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/ui/CirclePreloader.h"
#include "src/ui/GamePrestartScreen.h"
#include "src/ui/PreloaderScreen.h"
#include "src/ui/RateGameScreen.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/support/ScreensTestWorld.h"
#include "tests/support/CompletionFaultLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellmoor::ui {
namespace {

TEST(BackCurtainAnimationTest, IdempotentRequestsCompleteInTheSameCall) {
    test::ScreensTestWorld w;
    int calls = 0;
    BackCurtainAnimation::Hide().Then([&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "already open";
    // Closes the curtain without an animation, so the Show that follows finds nothing left to do
    // and completes without any time being run.
    BackCurtainAnimation::ShowNow();
    BackCurtainAnimation::Show().Then([&calls] { ++calls; });
    EXPECT_EQ(calls, 2) << "already closed";
}

TEST(BackCurtainAnimationTest, AReversalCallsTheEarlierRequestOff) {
    test::ScreensTestWorld w;
    engine::test::CompletionFaultLog faults;
    int closed = 0;
    int opened = 0;
    BackCurtainAnimation::Show().Then([&closed] { ++closed; });
    // The curtain is still closing at this point, so the Hide reverses a movement instead of
    // starting from a closed curtain.
    w.Seconds(0.1);
    BackCurtainAnimation::Hide().Then([&opened] { ++opened; });
    w.Seconds(1.0);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(faults.Faults.empty()) << "a request called off is no fault";
    EXPECT_FALSE(BackCurtainAnimation::Instance()->Owner().ActiveSelf());
}

struct RatioCase {
    int Width;
    int Height;
    // Pointing to the member rather than copying its number makes the test read the width from the
    // curtain under test.
    float BackCurtainAnimation::*Field;
};

class CurtainWidthTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(CurtainWidthTest, TheClosedLeafFollowsTheAspectClass) {
    const RatioCase c = GetParam();
    test::ScreensTestWorld w(c.Width, c.Height);
    BackCurtainAnimation* curtain = BackCurtainAnimation::Instance();
    BackCurtainAnimation::Show();
    w.Seconds(1.0);
    // The width is read after the closing has ended, and must be the field chosen for this
    // screen's ratio.
    EXPECT_FLOAT_EQ(curtain->leftRT->SizeDelta().X, curtain->*c.Field);
    EXPECT_FLOAT_EQ(curtain->rightRT->AnchoredPosition().X, 0.0f);
    // The closed leaves meet: together they are at least as wide as the canvas.
    const float canvasWidth = curtain->leftRT->ParentRect()->Size().X;
    // One leaf's width is doubled for the pair. Anything less than the canvas would leave a gap in
    // the closed curtain.
    EXPECT_GE(2.0f * curtain->leftRT->SizeDelta().X, canvasWidth);
}

// The ratios are 1.33, 1.78 and 2.22. The last is a 20:9 screen, slightly wider than 19.5:9
// (2.17), and still belongs to that class.
INSTANTIATE_TEST_SUITE_P(Ratios, CurtainWidthTest,
                         ::testing::Values(RatioCase{1024, 768, &BackCurtainAnimation::sizeX_RATIO_4_X_3},
                                           RatioCase{1920, 1080, &BackCurtainAnimation::sizeX_RATIO_16_X_9},
                                           RatioCase{2400, 1080, &BackCurtainAnimation::sizeX_RATIO_19_5_X_9}));

TEST(PreloaderScreenTest, TheIndicatorAppearsOnlyAfterItsDelay) {
    test::ScreensTestWorld w;
    PreloaderScreen* preloader = UIManager::GetPreloaderScreen();
    ASSERT_NE(preloader, nullptr);
    EXPECT_TRUE(preloader->Hide().Ready()) << "a preloader never shown hides at once";

    // The first argument is the delay before the indicator appears, the second the time after
    // which the preloader hides itself; with -1 it stays until Hide is called.
    preloader->Show(1.0f, -1.0f);
    w.Seconds(0.9);
    EXPECT_TRUE(preloader->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(preloader->backgroundFaderImg->Alpha(), BaseScreen::mBackFadeValue);
    EXPECT_FALSE(preloader->IndicatorShown());
    // Asked for at 0.9 s, just before the indicator is due at 1.0 s. The two seconds run next pass
    // that moment, so a delay left pending would show itself.
    const engine::Completion<> hidden = preloader->Hide();
    w.Seconds(2.0);
    EXPECT_TRUE(hidden.Ready());
    EXPECT_FALSE(preloader->IndicatorShown()) << "a fast load never shows the spinner";

    preloader->Show(1.0f, -1.0f);
    w.Seconds(1.5);
    EXPECT_TRUE(preloader->IndicatorShown());
    const engine::Completion<> first = preloader->Hide();
    w.Seconds(0.1);
    const engine::Completion<> second = preloader->Hide();
    w.Seconds(1.0);
    EXPECT_FALSE(preloader->Owner().ActiveSelf());
    EXPECT_TRUE(first.Ready() && second.Ready())
        << "a hide asked for while the indicator fades ends with it";
}

TEST(PreloaderScreenTest, AHideOvertakenByAShowIsCalledOff) {
    test::ScreensTestWorld w;
    engine::test::CompletionFaultLog faults;
    PreloaderScreen* preloader = UIManager::GetPreloaderScreen();
    preloader->Show(0.0f, -1.0f);
    w.Seconds(0.5);
    // Hiding takes the indicator away first and the screen after it. With no time run before the
    // next Show, this hide is overtaken in its first part.
    const engine::Completion<> whileTheIndicatorFades = preloader->Hide();
    preloader->Show(0.0f, -1.0f);
    w.Seconds(0.5);
    const engine::Completion<> whileTheScreenFades = preloader->Hide();
    // After 0.25 s the indicator's part is over and the screen itself is fading, so this Show
    // overtakes the hide in its second part.
    w.Seconds(0.25);
    preloader->Show(1.0f, -1.0f);
    w.Seconds(1.0);
    EXPECT_FALSE(whileTheIndicatorFades.Ready());
    EXPECT_FALSE(whileTheScreenFades.Ready());
    EXPECT_TRUE(preloader->Owner().ActiveSelf());
    EXPECT_TRUE(faults.Faults.empty());
}

TEST(PreloaderScreenTest, HidesItselfAfterTheGivenTime) {
    test::ScreensTestWorld w;
    PreloaderScreen* preloader = UIManager::GetPreloaderScreen();
    preloader->Show(0.0f, 0.5f);
    w.Seconds(0.3);
    EXPECT_TRUE(preloader->IndicatorShown());
    // Leaves ample time for the 0.5 s to run out and for the fades that follow.
    w.Seconds(1.5);
    EXPECT_FALSE(preloader->Owner().ActiveSelf());
}

TEST(CirclePreloaderTest, CellsLightUpOneAfterAnother) {
    test::ScreensTestWorld w;
    CirclePreloader* ring = UIManager::GetPreloaderScreen()->preloader;
    ring->ShowAnimate();
    // The first cell lights at 0.3 s and the others follow 0.1 s apart. The extra 0.05 s puts each
    // sample between two changes, away from frame rounding.
    w.Seconds(0.3 + 0.05);
    auto lit = [ring] {
        int n = 0;
        for (auto* cell : ring->activeCells) n += cell->ActiveSelf();
        return n;
    };
    EXPECT_EQ(lit(), 1);
    w.Seconds(0.2);
    // At 0.55 s the cells due at 0.3, 0.4 and 0.5 s are lit.
    EXPECT_EQ(lit(), 3);
    // With n cells the last lights at 0.2 + 0.1n s and the first goes out at 0.3 + 0.1n s. The
    // sample at 0.55 + 0.1n s thus finds three gone: of 8 cells, 5 would still be lit.
    w.Seconds(0.1 * static_cast<double>(ring->activeCells.size()));
    EXPECT_EQ(lit(), static_cast<int>(ring->activeCells.size()) - 3) << "then they go out in the same order";
}

TEST(GamePrestartScreenTest, LoadsTheGameSceneAndIsGoneOnceHidden) {
    test::ScreensTestWorld w(1920, 1080, false);
    bool built = false;
    // Registered before the screen is built, because the screen loads this scene by itself during
    // the frames run below.
    w.World().RegisterScene("main", [&built](engine::World&) { built = true; });
    {
        // The block ends the batch before the instance is asked for and before the first frame
        // runs.
        engine::ConstructionBatch batch(w.World());
        ScreensLayout::BuildPrestartScreen(w.World());
    }
    GamePrestartScreen* prestart = GamePrestartScreen::Instance();
    ASSERT_NE(prestart, nullptr);
    w.Step(10);
    EXPECT_TRUE(built);
    EXPECT_NE(GamePrestartScreen::Instance(), nullptr) << "it survives the scene load";
    EXPECT_FLOAT_EQ(prestart->ProgressValue(), GamePrestartScreen::LOADED_PROGRESS);
    UIManager::GamePrestartScreenSetProgress(0.75f);
    EXPECT_FLOAT_EQ(prestart->ProgressValue(), 0.75f);

    int hidden = 0;
    UIManager::HideGamePrestartScreen().Then([&hidden] { ++hidden; });
    EXPECT_EQ(GamePrestartScreen::Instance(), nullptr) << "gone for UIManager from the start of the hide";
    UIManager::GamePrestartScreenSetProgress(0.1f);
    // The manager has let go of the screen, so the new progress does not reach it. The object
    // itself still exists while it fades, which is why the pointer can be read here; once the hide
    // has ended it must not be used.
    EXPECT_FLOAT_EQ(prestart->ProgressValue(), 0.75f);
    w.Seconds(0.6);
    EXPECT_EQ(hidden, 1);
    UIManager::HideGamePrestartScreen().Then([&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 2) << "with no pre-start screen the hide completes at once";
    EXPECT_EQ(w.World().Find("GamePrestartScreen"), nullptr);
}

TEST(RateGameScreenTest, AnswersWithinTheCallAndShowsNothing) {
    test::ScreensTestWorld w;
    RateGameScreen* rate = UIManager::GetRateGameScreen();
    ASSERT_NE(rate, nullptr);
    // No frame is run, so the answer has to be ready when Show returns, with the screen still
    // switched off.
    EXPECT_TRUE(rate->Show().Ready());
    EXPECT_FALSE(rate->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vellmoor::ui
