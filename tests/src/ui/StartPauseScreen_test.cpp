#include "src/ui/StartPauseScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/LifePanel.h"
#include "src/ui/UIManager.h"
#include "tests/src/ui/support/ScreensTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellmoor::ui {
namespace {

using BtnTypes = StartPauseScreen::BtnTypes;
using ScreenType = StartPauseScreen::ScreenType;

// Carries no behaviour of its own. The tests need just the enabled flag of a component to see
// whether the camera and the HUD are switched off and on.
class Switchable final : public engine::Component {};

// Records which panel was asked for and finishes at once. The state callback is ignored, so no
// outcome of the refill ever goes back to the code that opened it.
class RefillScreen final : public UIManager::ILifeRefillScreen {
public:
    std::vector<state::LifeRefillScreenPanelTypes> Shown;
    engine::Completion<> Show(state::LifeRefillScreenPanelTypes panelType,
                              std::function<void(state::LifeRefillScreenStates)>, bool) override {
        Shown.push_back(panelType);
        return engine::Completion<>::Done();
    }
};

class StartPauseScreenTest : public ::testing::Test {
protected:
    // The world member is built before this body runs, so the screen instance already exists when
    // it is fetched. Camera and HUD have to be registered before a test opens the screen, because
    // the screen toggles them through UIManager.
    StartPauseScreenTest() {
        engine::World& world = mWorld.World();
        mCamera = &world.CreateObject("gameCamera").AddComponent<Switchable>();
        mHud = &world.CreateObject("canvasGameUI").AddComponent<Switchable>();
        UIManager::RegisterGameCamera(mCamera);
        UIManager::RegisterGameUICanvas(mHud);
        mScreen = StartPauseScreen::Instance();
        // The caption check depends on this number: level 3 gives "Play level 3".
        state::GlobalGameData::SetLevel(3);
    }

    void open(ScreenType type) {
        // Appending, instead of storing the last value, lets a test tell one report from two and
        // from none.
        UIManager::StartPauseScreenShow(type).Then([this](BtnTypes b) { mResults.push_back(b); });
    }
    bool interactable() const { return mScreen->startContinueBtn->Interactable(); }
    // Invokes the click event directly, without pointer input, so a press reaches the listeners
    // even while the button is not interactable. That makes it possible to check that the screen
    // itself ignores such a press.
    void press() { mScreen->startContinueBtn->OnClickEvent.Invoke(); }

    test::ScreensTestWorld mWorld;
    Switchable* mCamera = nullptr;
    Switchable* mHud = nullptr;
    StartPauseScreen* mScreen = nullptr;
    std::vector<BtnTypes> mResults;
};

// Follows the opening on a running clock: at 0.45 s the curtain is still closing and alpha is 0,
// at 0.65 s the fade is under way, and at 0.95 s the screen is fully shown. The camera goes off
// only in the last phase, since the scene can still be seen through a half-faded screen.
TEST_F(StartPauseScreenTest, StartClosesTheCurtainFadesInAndOnlyThenAllowsPlay) {
    ASSERT_NE(mScreen, nullptr);
    open(ScreenType::Start);
    EXPECT_TRUE(StartPauseScreen::IsShowing());
    EXPECT_TRUE(BackCurtainAnimation::IsShowed());
    EXPECT_TRUE(UIManager::GetLifePanel()->IsShown());
    EXPECT_TRUE(UIManager::GetCoinsPanel()->IsShown());
    mWorld.Seconds(0.45);
    EXPECT_FLOAT_EQ(mScreen->cg->Alpha(), 0.0f) << "no fade while the curtain closes";
    EXPECT_FALSE(interactable());
    mWorld.Seconds(0.2);
    EXPECT_FALSE(interactable()) << "the 0.3 s fade runs after the curtain";
    EXPECT_TRUE(mCamera->Enabled());
    mWorld.Seconds(0.3);
    EXPECT_TRUE(interactable());
    EXPECT_FLOAT_EQ(mScreen->cg->Alpha(), 1.0f);
    EXPECT_EQ(mScreen->startContinueBtnText->GetText(), "Play level 3");
    EXPECT_FALSE(mScreen->descrText->Owner().ActiveSelf());
    EXPECT_FALSE(mCamera->Enabled()) << "scene camera and HUD are off while the screen is fully shown";
    EXPECT_FALSE(mHud->Enabled());

    press();
    EXPECT_TRUE(mCamera->Enabled()) << "back on as the hide starts";
    EXPECT_TRUE(mHud->Enabled());
    EXPECT_FALSE(UIManager::GetLifePanel()->IsShown());
    EXPECT_FALSE(UIManager::GetCoinsPanel()->IsShown());
    EXPECT_FALSE(interactable());
    // The second press lands while the screen is already hiding. It must not queue another report,
    // which the size check after one more second confirms.
    press();
    EXPECT_TRUE(mResults.empty()) << "reported only after the fade-out";
    mWorld.Seconds(0.4);
    EXPECT_EQ(mResults, std::vector<BtnTypes>{BtnTypes::Play});
    EXPECT_FALSE(StartPauseScreen::IsShowing());
    EXPECT_TRUE(BackCurtainAnimation::IsShowed()) << "Start leaves the curtain closed";
    mWorld.Seconds(1.0);
    EXPECT_EQ(mResults.size(), 1u);
}

TEST_F(StartPauseScreenTest, ContinueOpensTheCurtainBeforeReporting) {
    // Starts with the curtain open, so that the pause opening has to close it and the hide has a
    // closed curtain to open again.
    BackCurtainAnimation::Hide();
    open(ScreenType::Pause);
    mWorld.Seconds(1.0);
    EXPECT_EQ(mScreen->startContinueBtnText->GetText(), "Continue");
    EXPECT_TRUE(UIManager::IsStartPauseScreenShownAs(ScreenType::Pause));
    press();
    mWorld.Seconds(0.4);
    EXPECT_TRUE(mResults.empty()) << "the curtain is still opening";
    // The curtain stops counting as shown as soon as it begins to open, while its object stays
    // active until the animation ends. The report waits for that end, between 0.4 s and 0.7 s
    // after the press.
    EXPECT_FALSE(BackCurtainAnimation::IsShowed());
    mWorld.Seconds(0.3);
    EXPECT_EQ(mResults, std::vector<BtnTypes>{BtnTypes::Play});
    EXPECT_FALSE(BackCurtainAnimation::Instance()->Owner().ActiveSelf());
}

TEST_F(StartPauseScreenTest, PlayWithoutLivesOpensTheRefillScreenAndReportsNothing) {
    RefillScreen refill;
    UIManager::RegisterLifeRefillScreen(&refill);
    // With zero lives the press goes to the refill screen instead of hiding this one, so the
    // completion stays pending and the screen remains open.
    state::GlobalGameData::SetLifeCount(0);
    open(ScreenType::Start);
    mWorld.Seconds(1.0);
    press();
    mWorld.Seconds(1.0);
    EXPECT_EQ(refill.Shown, std::vector<state::LifeRefillScreenPanelTypes>{state::LifeRefillScreenPanelTypes::Lifes});
    EXPECT_TRUE(mResults.empty());
    EXPECT_TRUE(StartPauseScreen::IsShowing());
    // The refill screen is a local of this test while UIManager holds its address, so it has to be
    // unregistered before the scope ends.
    UIManager::RegisterLifeRefillScreen(nullptr);
}

TEST_F(StartPauseScreenTest, RestartReportsRestartAndLeavesTheCurtainClosed) {
    open(ScreenType::Pause);
    mWorld.Seconds(1.0);
    // Restart comes in through UIManager and not through the screen's own button, yet it uses the
    // same completion that Play does.
    UIManager::HideStartPauseScreenWithRestartBtn();
    mWorld.Seconds(0.4);
    EXPECT_EQ(mResults, std::vector<BtnTypes>{BtnTypes::Restart});
    EXPECT_TRUE(BackCurtainAnimation::IsShowed());
    UIManager::HideStartPauseScreenWithRestartBtn();
    mWorld.Seconds(0.4);
    EXPECT_EQ(mResults.size(), 1u) << "a closed screen reports nothing more";
}

TEST_F(StartPauseScreenTest, ReopeningCallsTheEarlierOpeningOffSoItNeverReports) {
    std::vector<int> first;
    UIManager::StartPauseScreenShow(ScreenType::Start).Then([&first](BtnTypes) {
        first.push_back(1);
    });
    // At 0.2 s the first opening is still closing the curtain, so the second one interrupts it
    // midway. From then on a press answers the second caller alone.
    mWorld.Seconds(0.2);
    open(ScreenType::Start);
    mWorld.Seconds(1.0);
    press();
    mWorld.Seconds(0.4);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(mResults.size(), 1u);
}

}  // namespace
}  // namespace vellmoor::ui
