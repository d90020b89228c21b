// The tutorial steps as the software renderer draws them: the overlay darkens the screen and its
// hole frames the element explained. With VELLMOOR_SHOTS_DIR set the frames are also written
// there as PNG files, to look at.
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/tutorial/TutorHand.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/tutorial/TutorContinueBtn.h"
#include "src/tutorial/TutorPlacement.h"
#include "src/tutorial/TutorialGameUI.h"
#include "tests/src/support/FrameShooter.h"
#include "tests/src/support/TutorialWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vellmoor::tutorial {
namespace {

using engine::Color;
using engine::Vec2;

// As a mean of its channels this is (208 + 216 + 224) / 3 / 255, about 0.85. The brightness checks
// below measure dimming against that value.
const Color BACKDROP = Color::FromHex(0xD0D8E0);

class TutorialScreenshotTest : public ::testing::Test {
protected:
    TutorialScreenshotTest() {
        // A light backdrop behind the HUD, so that the darkening shows.
        auto& world = mWorld.World();
        auto& backdrop = world.CreateObject("backdrop", &mWorld.Canvas().Owner());
        backdrop.AddComponent<engine::RectTransform>().Stretch();
        backdrop.AddComponent<engine::Image>().SetColor(BACKDROP);
        // New children join behind their siblings, so the backdrop is moved to the front of the
        // list to be drawn first. Left last, it would cover the HUD it is meant to lie behind.
        backdrop.SetSiblingIndex(0);
        mWorld.Step();
    }

    // Hands back a reference to the shooter's screen, not a copy, so the tests take the colours
    // they need from one shot before they draw the next.
    engine::SdlOffscreen& draw(const std::string& shotName) { return mShooter.Draw(mWorld.World(), shotName); }

    // The object must carry a RectTransform, since the component is dereferenced unchecked. The
    // point is the pivot, so the pixel offsets used in the tests count from there.
    Vec2 screenOf(const engine::GameObject& object) {
        return tutorplacement::PivotOnScreen(*object.GetComponent<engine::RectTransform>());
    }

    static float brightness(Color c) { return (c.R + c.G + c.B) / 3.0f; }

    test::TutorialWorld mWorld;
    test::FrameShooter mShooter;
};

TEST_F(TutorialScreenshotTest, TheHintTutorialsHoleFramesTheHintButtonAndDarkensTheRest) {
    ASSERT_TRUE(mWorld.StartLevel(8));
    mWorld.Seconds(0.6);
    auto& screen = draw("tutor_hint");
    const Vec2 button = screenOf(mWorld.HintBtn().Owner());
    const Color onButton = screen.Pixel(static_cast<int>(button.X), static_cast<int>(button.Y));
    EXPECT_GT(brightness(onButton), 0.9f) << "the hint button shows undimmed in the hole";
    // This spot must lie outside the hole and over plain backdrop, because the same pixel is read
    // again after the release. Dimmed it has to fall below about 0.42, half the backdrop's 0.85;
    // released it must return to within 0.02 of it.
    const Color far = screen.Pixel(200, 600);
    EXPECT_LT(brightness(far), brightness(BACKDROP) * 0.5f) << "the rest of the screen is dark";

    mWorld.TapObject(mWorld.HintBtn().Owner());
    mWorld.Seconds(0.6);
    const Color after = draw("tutor_hint_released").Pixel(200, 600);
    EXPECT_NEAR(brightness(after), brightness(BACKDROP), 0.02f) << "released, nothing is dimmed";
}

TEST_F(TutorialScreenshotTest, TheBombTutorialsHoleFramesTheBombSlotAndTheContinueButtonShowsAboveTheOverlay) {
    ASSERT_TRUE(mWorld.StartLevel(10));
    mWorld.Seconds(0.6);
    auto* cell = mWorld.Panel().TutorActionGetBombCell();
    ASSERT_NE(cell, nullptr);
    const Vec2 slot = screenOf(*cell);
    auto& screen = draw("tutor_bomb");
    // Sampled 60 pixels to the right of the pivot, still inside the hole. The slot has a look of
    // its own, so the check asks for a gap of 0.3 to a dimmed spot rather than for a fixed
    // brightness.
    const Color inHole = screen.Pixel(static_cast<int>(slot.X) + 60, static_cast<int>(slot.Y));
    const Color far = screen.Pixel(900, 650);
    EXPECT_GT(brightness(inHole), brightness(far) + 0.3f);

    // The continue button is looked for 3.6 s into the level, not in the first shot.
    mWorld.Seconds(3.0);
    auto& withButton = draw("tutor_bomb_continue");
    const Vec2 cont = screenOf(mWorld.UI().GetParts().ContinueBtn->Owner());
    const Color button = withButton.Pixel(static_cast<int>(cont.X) - 40, static_cast<int>(cont.Y));
    // Grey and white have equal green and red, and dimming shrinks the gap between channels. A
    // lead of 0.2 therefore shows both that the button is there and that the overlay is not on top
    // of it.
    EXPECT_GT(button.G, button.R + 0.2f) << "the green continue button, not dimmed";
}

TEST_F(TutorialScreenshotTest, TheSilhouetteTutorialFramesTheSearchList) {
    ASSERT_TRUE(mWorld.StartLevel(9));
    mWorld.Seconds(0.6);
    auto& screen = draw("tutor_silhouette");
    const Vec2 panel = screenOf(mWorld.Panel().Owner());
    EXPECT_GT(brightness(screen.Pixel(static_cast<int>(panel.X) + 150, static_cast<int>(panel.Y))),
              brightness(screen.Pixel(900, 650)) + 0.3f);
}

TEST_F(TutorialScreenshotTest, TheFirstLevelsHandPointsItsFingerAtTheTutorialItem) {
    ASSERT_TRUE(mWorld.StartLevel(1));
    mWorld.Hand().ShowAnim();
    mWorld.Step();
    auto* item = gameplay::HOGameSceneManager::TutorialItem();
    ASSERT_NE(item, nullptr);
    // The item lives in the scene and the hand on the screen, so the item's world position is
    // converted to pixels before the two can be compared.
    const Vec2 target = mWorld.ScreenOfScene(item->CenteredWorldPos().XY());
    auto& screen = draw("tutor_hand");
    // Just below the target the finger (skin), the tip on the item itself.
    const Color finger = screen.Pixel(static_cast<int>(target.X), static_cast<int>(target.Y) - 20);
    EXPECT_GT(finger.R, finger.B + 0.2f);
    EXPECT_FALSE(mWorld.UI().Running()) << "the hand holds nothing";

    // The view moves (as a pan moves the scene camera): the finger stays on the item.
    auto& cameraTransform = mWorld.Camera().GetTransform();
    // Moving the camera leaves the item's world position alone and changes where it lands on the
    // screen, so the target has to be converted afresh after the step.
    cameraTransform.SetPosition(cameraTransform.Position() + engine::Vec3{90.0f, 60.0f, 0.0f});
    mWorld.Step();
    const Vec2 moved = mWorld.ScreenOfScene(item->CenteredWorldPos().XY());
    // Guards the check that follows: had the item barely moved on the screen, a hand left at its
    // old place could still cover the sampled pixel and pass.
    ASSERT_GT(std::abs(moved.X - target.X), 30.0f);
    const Color panned = draw("tutor_hand_panned").Pixel(static_cast<int>(moved.X), static_cast<int>(moved.Y) - 20);
    EXPECT_GT(panned.R, panned.B + 0.2f);
}

}  // namespace
}  // namespace vellmoor::tutorial
