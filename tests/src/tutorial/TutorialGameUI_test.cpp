/*
 * Plays whole levels in a composed TutorialWorld and checks how the tutorials start, hold the
 * game, point at their target and let go. The level number picks the row, and so the tutorial,
 * while a stored flag keeps it from being shown twice. Tests step the simulated time, tap as a
 * player would, and read the result from the global game state, the stored flags, the spotlight
 * and the reported step names. Each test builds its own world, so stored data passes between
 * levels only within one world or through Relaunch.
 */
#include "src/tutorial/TutorialGameUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/state/GlobalGameData.h"
#include "src/tutorial/TutorContinueBtn.h"
#include "src/tutorial/TutorFocusControl.h"
#include "src/tutorial/TutorHand.h"
#include "src/tutorial/TutorPlacement.h"
#include "src/tutorial/TutorialManager.h"
#include "tests/src/support/TutorialWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vellmoor::tutorial {
namespace {

using engine::Vec2;
using test::TutorialWorld;

// True only when the game is paused and input is blocked as well. A false result therefore says
// that at least one of them is released, not both.
bool held() { return state::GlobalGameData::Pause() && !gameplay::HOGameSceneManager::CanInput(); }

// The default of -1 tells a flag that was never stored from one stored as 0 or 1.
int flag(TutorialWorld& w, std::string_view key) { return w.Base().Prefs().GetInt(key, -1); }

// Gives the object's pivot in canvas units, by way of its place on the screen; this is the form
// that CanvasToFocus takes.
Vec2 canvasPointOf(TutorialWorld& w, const engine::GameObject& object) {
    return w.UI().ScreenToCanvas(tutorplacement::PivotOnScreen(*object.GetComponent<engine::RectTransform>()));
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-3f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f);
}

TEST(TutorialManagerTest, PicksAtMostOneTutorialInOrderAndNoneWhenSwitchedOff) {
    struct Case {
        int Level;
        bool Enabled;
        int Glows;
        std::string_view Flag;  // the flag the level's tutorial stores, empty for none
    };
    const Case cases[] = {
        {7, true, 1, ""},  // timer and hint flags: only the timer glow, no hold
        {8, true, 0, TutorialGameUI::SAVEDATA_TUTOR_HINT_SHOWED},
        {9, true, 0, TutorialGameUI::SAVEDATA_TUTOR_SILHOUETTE_SHOWED},
        {10, true, 0, TutorialGameUI::SAVEDATA_TUTOR_BOMB_SHOWED},
        {2, true, 0, ""},
        {7, false, 0, ""},
        {8, false, 0, ""},
        {9, false, 0, ""},
        {10, false, 0, ""},
    };
    const std::string_view flags[] = {TutorialGameUI::SAVEDATA_TUTOR_HINT_SHOWED,
                                      TutorialGameUI::SAVEDATA_TUTOR_SILHOUETTE_SHOWED,
                                      TutorialGameUI::SAVEDATA_TUTOR_BOMB_SHOWED};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.Level << (c.Enabled ? " on" : " off"));
        // A new world for each case, so a flag stored by one level cannot suppress the tutorial of
        // the next.
        TutorialWorld w;
        // Has to come after the construction, which switches the tutorials on, and before the
        // level starts.
        w.EnableTutorials(c.Enabled);
        const int hints = state::GlobalGameData::BoosterHintCount();
        ASSERT_TRUE(w.StartLevel(c.Level));
        EXPECT_EQ(w.TimerGlows(), c.Glows);
        // A case with a flag must run its tutorial and hold the game. The timer glow on level 7
        // has none, so it counts a glow while play goes on.
        EXPECT_EQ(w.UI().Running(), !c.Flag.empty());
        EXPECT_EQ(held(), !c.Flag.empty());
        // The case's own flag must be 1 and the other two must never have been written, which
        // shows that a second tutorial did not start behind the first.
        for (auto key : flags) EXPECT_EQ(flag(w, key), key == c.Flag ? 1 : -1) << key;
        // Only the hint tutorial gives a free hint, so its case is left out of the unchanged
        // count.
        if (c.Flag != TutorialGameUI::SAVEDATA_TUTOR_HINT_SHOWED) {
            EXPECT_EQ(state::GlobalGameData::BoosterHintCount(), hints);
        }
    }
}

TEST(TutorialGameUITest, HintTutorialLiftsTheButtonAndItsTapUsesTheFreeHintOnTheNamedItem) {
    TutorialWorld w;
    auto& button = w.HintBtn().Owner();
    // The parent and the place among the siblings are noted before the level starts, because the
    // tutorial moves the button and has to put it back exactly there.
    auto* hudParent = button.Parent();
    const int index = button.SiblingIndex();
    const int hints = state::GlobalGameData::BoosterHintCount();
    ASSERT_TRUE(w.StartLevel(8));
    EXPECT_EQ(flag(w, TutorialGameUI::SAVEDATA_TUTOR_HINT_SHOWED), 1);
    // During the tutorial the button is a child of the tutorial layer, and the free hint has been
    // added to the count.
    EXPECT_EQ(button.Parent(), &w.UI().Owner());
    EXPECT_EQ(state::GlobalGameData::BoosterHintCount(), hints + 1);
    EXPECT_TRUE(held());

    // Gives the spotlight tween time to reach its target before the drawn values are compared.
    w.Seconds(0.5);
    auto& focus = *w.UI().GetParts().FocusControl;
    EXPECT_TRUE(focus.Owner().ActiveSelf());
    const Vec2 point = canvasPointOf(w, button);
    expectNear(focus.DrawnPosition(), w.UI().CanvasToFocus(point));
    EXPECT_FLOAT_EQ(focus.DrawnRadius(), TutorialGameUI::HINT_RADIUS);
    // The canvas is 1440 × 1080 units on the 1024 × 768 screen; the hole stays round.
    EXPECT_NEAR(focus.Aspect(), 1080.0f / 1440.0f, 1e-4f);
    // The button sits 150 units left of and above the lower right corner.
    expectNear(point, {720.0f - 150.0f, -540.0f + 150.0f});
    // Focus coordinates are canvas units divided by half the canvas size, so the edges lie at -1
    // and 1. The button at (570, -390) comes to about (0.79, -0.72).
    expectNear(focus.DrawnPosition(), {570.0f / 720.0f, -390.0f / 540.0f});

    // Taps on the scene are held off while the overlay shows.
    auto* target = w.Base().Item("itemb");
    ASSERT_NE(target, nullptr);
    const auto cameraBefore = w.Camera().GetTransform().Position();
    // The tap lands right on the item, so the item staying unfound shows that the hold blocks it
    // and not a missed aim.
    w.Tap(w.ScreenOfScene(target->CenteredWorldPos().XY()));
    EXPECT_FALSE(target->IsFounded());

    // The tap must act on "itemb", which the row of level 8 names, and must leave the camera's X
    // where it was.
    w.TapObject(button);
    EXPECT_EQ(target->LocalPos().Z, 10.0f);
    EXPECT_EQ(w.Camera().GetTransform().Position().X, cameraBefore.X);
    // One hint was given and one spent, so the count is back at its value from before the level.
    EXPECT_EQ(state::GlobalGameData::BoosterHintCount(), hints);
    EXPECT_EQ(w.Controller().HintUsed(), 1);
    EXPECT_EQ(flag(w, TutorialGameUI::SAVEDATA_TUTOR_HINT_ACTIVATED), 1);
    EXPECT_EQ(w.TutorialSteps(), std::vector<std::string>{"tap_to_get_help"});

    w.Seconds(0.5);
    EXPECT_FALSE(w.UI().Running());
    // Pause and input are checked separately, since held() would already be false with just one of
    // them released.
    EXPECT_FALSE(state::GlobalGameData::Pause());
    EXPECT_TRUE(gameplay::HOGameSceneManager::CanInput());
    EXPECT_FALSE(focus.Owner().ActiveSelf());
    EXPECT_EQ(button.Parent(), hudParent);
    // The same index means the button is again drawn in its old order among its siblings.
    EXPECT_EQ(button.SiblingIndex(), index);
}

TEST(TutorialGameUITest, AShownHintTutorialGivesNoFreeHintAndHoldsNothingLater) {
    TutorialWorld w;
    // Stored before the level starts, as if the tutorial had been shown in an earlier session.
    w.Base().Prefs().SetInt(TutorialGameUI::SAVEDATA_TUTOR_HINT_SHOWED, 1);
    const int hints = state::GlobalGameData::BoosterHintCount();
    ASSERT_TRUE(w.StartLevel(8));
    EXPECT_FALSE(w.UI().Running());
    EXPECT_FALSE(held());
    EXPECT_EQ(state::GlobalGameData::BoosterHintCount(), hints);
    // The button was never lifted and is still a child of the main canvas.
    EXPECT_EQ(w.HintBtn().Owner().Parent(), &w.Canvas().Owner());
}

TEST(TutorialGameUITest, SilhouetteSpotlightTakesTheOffsetOfTheScreensAspectClass) {
    ShiftAddons shifts = TutorialLayout::DefaultShifts();
    // The three offsets differ from one another, so taking the wrong one would show up in the
    // position.
    shifts.ShiftAddonFocusForSilhouette_4_X_3 = {10.0f, 20.0f};
    shifts.ShiftAddonFocusForSilhouette_16_X_9 = {-30.0f, 40.0f};
    shifts.ShiftAddonFocusForSilhouette_19_5_X_9 = {50.0f, -60.0f};
    struct Case {
        int Width;
        int Height;
        Vec2 Offset;
    };
    // The aspects are about 1.33, 1.78 and 2.22, one for each class. The last, 1000 x 800, is 1.25
    // and matches no class exactly; it takes the 4:3 offset.
    const Case cases[] = {{1024, 768, {10.0f, 20.0f}}, {1920, 1080, {-30.0f, 40.0f}}, {2400, 1080, {50.0f, -60.0f}},
                          {1000, 800, {10.0f, 20.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
        TutorialWorld w(shifts);
        // The size is set before the level starts, so the tutorial places its spotlight for this
        // screen.
        w.SetScreen(c.Width, c.Height);
        ASSERT_TRUE(w.StartLevel(9));
        w.Seconds(0.5);
        auto& focus = *w.UI().GetParts().FocusControl;
        const Vec2 panel = canvasPointOf(w, w.Panel().Owner());
        expectNear(focus.DrawnPosition(), w.UI().CanvasToFocus(panel + c.Offset));
        // The radius is 14 times height over width: 10.5 on 1024 x 768, 7.875 on 1920 x 1080 and
        // 6.3 on 2400 x 1080.
        EXPECT_NEAR(focus.DrawnRadius(), static_cast<float>(c.Height) / static_cast<float>(c.Width) * 14.0f, 1e-4f);
        EXPECT_TRUE(held());
    }
}

TEST(TutorialGameUITest, SilhouetteTutorialWaitsForContinueAndIsStoredBeforeItRuns) {
    TutorialWorld w;
    ASSERT_TRUE(w.StartLevel(9));
    // The flag is already stored right after the start, long before the player taps continue.
    EXPECT_EQ(flag(w, TutorialGameUI::SAVEDATA_TUTOR_SILHOUETTE_SHOWED), 1);
    auto& continueBtn = w.UI().GetParts().ContinueBtn->Owner();
    const int timer = state::GlobalGameData::Timer();
    // The button is still hidden at 2.5 s and has to be there at 3.5 s, so its delay lies between
    // the two.
    w.Seconds(2.5);
    EXPECT_FALSE(continueBtn.ActiveSelf());
    w.Seconds(1.0);
    EXPECT_TRUE(continueBtn.ActiveSelf());
    // Waiting alone must not end the tutorial, and the level timer must not lose time meanwhile.
    w.Seconds(5.0);
    EXPECT_TRUE(held());
    EXPECT_EQ(state::GlobalGameData::Timer(), timer);

    // The step is reported for the tap on continue, not for showing the tutorial.
    EXPECT_TRUE(w.TutorialSteps().empty());
    w.TapObject(continueBtn);
    w.Seconds(0.5);
    EXPECT_EQ(w.TutorialSteps(), std::vector<std::string>{"object_silhouette"});
    EXPECT_FALSE(held());
    EXPECT_FALSE(continueBtn.ActiveSelf());
    // Two seconds let the integer timer drop by at least one once the hold is gone.
    w.Seconds(2.0);
    EXPECT_LT(state::GlobalGameData::Timer(), timer);

    // The same level again (a restart, or a start after the process was ended mid-way): none.
    ASSERT_TRUE(w.StartLevel(9));
    EXPECT_FALSE(w.UI().Running());
    EXPECT_FALSE(held());
}

TEST(TutorialGameUITest, ATutorialCutShortByTheProcessEndingIsNotShownAgain) {
    TutorialWorld w;
    ASSERT_TRUE(w.StartLevel(8));
    w.Seconds(0.5);
    ASSERT_TRUE(w.UI().Running());
    // Ends the session while the tutorial is running, with the shown flag stored but the hint not
    // yet used.
    w.Relaunch();
    // Read after the relaunch, so the comparison covers only what the second start does to the
    // count.
    const int hints = state::GlobalGameData::BoosterHintCount();
    ASSERT_TRUE(w.StartLevel(8));
    EXPECT_FALSE(w.UI().Running());
    EXPECT_FALSE(held());
    EXPECT_EQ(state::GlobalGameData::BoosterHintCount(), hints);
    // Still unset, because the hint button was not tapped in either session.
    EXPECT_EQ(flag(w, TutorialGameUI::SAVEDATA_TUTOR_HINT_ACTIVATED), -1);
}

TEST(TutorialGameUITest, BombTutorialPointsAtTheBombSlotAndFreezesTheFuse) {
    TutorialWorld w;
    ASSERT_TRUE(w.StartLevel(10));
    // The bomb slot is looked up in the panel after the start, since it depends on the loaded
    // level; a null result would mean that no slot holds a bomb.
    auto* cell = w.Panel().TutorActionGetBombCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(held());
    w.Seconds(0.5);
    const double fuse = w.Base().Scene().CloseWordSec();
    // Exact equality is meant: even one frame of burning would make the two values differ.
    EXPECT_EQ(fuse,
              state::GlobalGameData::BombSecs());  // held from the first frame: not one step burnt
    auto& focus = *w.UI().GetParts().FocusControl;
    expectNear(focus.DrawnPosition(), w.UI().CanvasToFocus(canvasPointOf(w, *cell)));
    EXPECT_FLOAT_EQ(focus.DrawnRadius(), TutorialGameUI::BOMB_RADIUS);
    // Six more seconds show that the fuse stays frozen as long as the tutorial is open, not just
    // during its opening animation.
    w.Seconds(6.0);
    EXPECT_EQ(w.Base().Scene().CloseWordSec(), fuse);

    w.TapObject(w.UI().GetParts().ContinueBtn->Owner());
    // Covers the closing of the overlay and some play after it, so the fuse has moved by the check
    // below.
    w.Seconds(1.0);
    EXPECT_EQ(w.TutorialSteps(), std::vector<std::string>{"object_bomb"});
    EXPECT_FALSE(held());
    EXPECT_NE(w.Base().Scene().CloseWordSec(), fuse);
}

TEST(TutorialGameUITest, BombTutorialOnALevelWithoutABombIsSkippedWithoutHoldingTheGame) {
    // Created before the world so that the message logged during the level start is caught.
    engine::test::LogCapture log;
    TutorialWorld w;
    // Level 11 has the bomb tutorial flag but the standard mode, so there is no slot to point at.
    ASSERT_TRUE(w.StartLevel(11));
    EXPECT_FALSE(w.UI().Running());
    EXPECT_FALSE(held());
    // A skipped tutorial does not count as shown, so its flag is not stored.
    EXPECT_EQ(flag(w, TutorialGameUI::SAVEDATA_TUTOR_BOMB_SHOWED), -1);
    EXPECT_EQ(log.CountStartingWith("[TutorialGameUI] No bomb slot"), 1);
    // The falling timer proves that the game runs on and was not left paused by the skipped
    // tutorial.
    const int timer = state::GlobalGameData::Timer();
    w.Seconds(2.0);
    EXPECT_LT(state::GlobalGameData::Timer(), timer);
}

TEST(TutorialGameUITest, TheHandStaysOnTheTutorialItemWhileThePlayerPansAndLeavesWhenItIsFound) {
    TutorialWorld w;
    ASSERT_TRUE(w.StartLevel(1));
    auto* item = gameplay::HOGameSceneManager::TutorialItem();
    ASSERT_NE(item, nullptr);
    // The row spells the item "ItemC" while the scene item is called "itemc", so the lookup must
    // not depend on case.
    EXPECT_EQ(item->ItemName(), "itemc");
    w.Step();
    auto& hand = w.Hand().Owner();
    ASSERT_TRUE(hand.ActiveSelf());  // the level set-up starts it
    // Compares both pivots in screen pixels and works out the item's place afresh on each call, so
    // it can be used again after the camera has moved.
    const auto onItem = [&] {
        const Vec2 handScreen = tutorplacement::PivotOnScreen(*hand.GetComponent<engine::RectTransform>());
        const Vec2 itemScreen = w.ScreenOfScene(item->CenteredWorldPos().XY());
        EXPECT_NEAR(handScreen.X, itemScreen.X, 0.01f);
        EXPECT_NEAR(handScreen.Y, itemScreen.Y, 0.01f);
    };
    onItem();
    auto& camera = w.Camera().GetTransform();
    const auto p = camera.Position();
    // A pan set directly on the camera; one frame later the hand must be back on the item.
    camera.SetPosition({p.X + 60.0f, p.Y - 25.0f, p.Z});
    w.Step();
    onItem();
    // The finger taps: its tilt goes down and comes back within a loop.
    float deepest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        w.Step();
        deepest = std::max(deepest, w.Hand().FingerTilt());
    }
    // Frames sample the movement at intervals and may miss its peak, hence the tolerance of 3
    // degrees.
    EXPECT_NEAR(deepest, TutorHand::FINGER_TILT_DEGREES, 3.0f);

    // The screen point is computed after the pan, as the one from before would miss the item.
    w.Tap(w.ScreenOfScene(item->CenteredWorldPos().XY()));
    w.Step();
    EXPECT_EQ(w.TutorialSteps(), std::vector<std::string>{"tap_to_object"});
    EXPECT_EQ(gameplay::HOGameSceneManager::TutorialItem(), nullptr);
    EXPECT_FALSE(hand.ActiveSelf());
}

}  // namespace
}  // namespace vellmoor::tutorial
