// The game screen's HUD during play: the labels follow the level (timer, stars, combo, hint
// count), the feedback shows at the tap, and the frames the software renderer draws show the
// search list with each picture fitted in its slot and a found item's slot closing, along the
// bottom or, on an ultra-wide screen, in a column beside the scene; a hint marks its item in the
// scene. With
// VELLMOOR_SHOTS_DIR set the frames are also written there as PNG files, to look at.
#include "src/app/GameHud.h"

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/app/HintMarker.h"
#include "src/gameplay/BoosterHintBtn.h"
#include "src/gameplay/CamZoomInfo.h"
#include "src/gameplay/HOGameCam.h"
#include "src/gameplay/ComboIndicator.h"
#include "src/gameplay/FeedbackIcon.h"
#include "src/gameplay/HOGameCam.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/gameplay/ItemPreviewImage.h"
#include "src/gameplay/ItemsContainer.h"
#include "src/gameplay/SceneShifter.h"
#include "src/gameplay/TimerText.h"
#include "src/state/GlobalGameData.h"
#include "src/tutorial/TutorPlacement.h"
#include "src/ui/widgets/GlowText.h"
#include "tests/src/support/FrameShooter.h"
#include "tests/src/support/FakeScreens.h"
#include "tests/src/support/GameplayWorld.h"
#include "tests/src/support/TestDevice.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vellmoor::app {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

// Compares red, green and blue, each to within 0.04, and leaves alpha out. On a scale of 0 to 1
// that is about ten steps of an 8-bit channel, so blending and rounding in the renderer do not
// upset a colour check.
bool near(Color a, Color b) {
    return std::abs(a.R - b.R) < 0.04f && std::abs(a.G - b.G) < 0.04f && std::abs(a.B - b.B) < 0.04f;
}

// The colour the tests look for at a slot's centre while its picture is drawn; a closed, fading or
// empty slot must not match it.
const Color ITEM_RED = Color::FromHex(0xE02020);
// Slots in a column stand at least their frame's height apart (pixels of a 1080-pixel screen).
constexpr float SLOT_SPACING_MIN = 150.0f;

// Level 1 of the fixture rows: 60 seconds, five items of 40 × 40 but item "a", which is wide
// (120 × 30), so that a stretched picture would show.
class GameHudTest : public ::testing::Test {
protected:
    // The order matters: the room's bundle and the screen size come first, then the HUD, because
    // the controller's parts are taken from the HUD's buttons, icon lists and timer. The level is
    // handed to the test world last, when the controller exists.
    GameHudTest() {
        test::SceneSpec scene = test::DefaultScene();
        for (auto& item : scene.Items) {
            // Four times as wide as it is high, so a picture stretched to fill its slot differs
            // clearly from one fitted with its shape kept.
            if (item.ItemName == "Itema") item.Size = {120.0f, 30.0f};
        }
        mWorld.WriteShipped("testroom", test::SceneBundle(scene, true));
        // The interface pictures of the content build, where it has run.
        const auto pictures = std::filesystem::path(VELLMOOR_SOURCE_DIR) / "assets" / "ui";
        // With an error code the filesystem calls report a missing folder or a failed copy instead
        // of throwing, so the tests also run on a machine where the pictures were never built.
        std::error_code ec;
        if (std::filesystem::is_directory(pictures, ec)) {
            std::filesystem::copy(pictures, mWorld.Root() / "ui", std::filesystem::copy_options::recursive, ec);
        }
        // 720 of 1080 rows: one unit of a 1080-high layout is two thirds of a pixel here. The slot
        // test below uses this ratio.
        engine::Screen::Current().Set(1280, 720);
        auto& world = mWorld.World();
        test::LevelComposition level;
        level.Camera = &world.CreateObject("HogCamera").AddComponent<engine::Camera>();
        mHud = &GameHud::Build(world, "canvasGameUI", level.Camera);
        const GameHud::Parts& hud = mHud->GetParts();
        level.Panel = hud.Items;
        level.Combo = hud.Combo;
        gameplay::HOGamePlayController::Parts parts;
        parts.HogCamera = level.Camera;
        parts.CanvasUI = hud.Canvas->Owner().GetComponent<engine::RectTransform>();
        parts.PauseBtn = hud.PauseBtn;
        parts.HintBtn = hud.HintBtn;
        parts.SuccessIcons = mHud->SuccessIcons();
        parts.MissIcons = mHud->MissIcons();
        parts.Timer = hud.Timer;
        // The hint marker is built apart from the HUD and kept in mMarker, so that tests can watch
        // the same object the controller switches on and off.
        mMarker = &HintMarker::Build(world);
        parts.HintParticlesGO = mMarker;
        level.Controller = &world.CreateObject("HOGamePlayController").AddComponent<gameplay::HOGamePlayController>(parts);
        level.Controller->Combo().SetupDI(level.Combo);
        mWorld.Adopt(level);
        state::GlobalGameData::SetLevel(1);
    }

    engine::SdlOffscreen& draw(const std::string& shotName) { return mShooter.Draw(mWorld.World(), shotName); }

    // The window and the device learn the new size together, as on a desktop or a phone.
    void useScreen(int width, int height) {
        engine::Screen::Current().Set(width, height);
        // The cast to a reference throws std::bad_cast if the world's device is not the test one,
        // so a wrong setup stops here rather than leaving the old size in place.
        dynamic_cast<test::TestDevice&>(mWorld.World().Service<engine::IDevice>()).ScreenValue = {width, height, 160.0f};
        // One frame passes before returning, because callers read the new layout at once.
        mWorld.Step();
    }

    const GameHud::Parts& hud() const { return mHud->GetParts(); }
    // Gives the pivot of the object in screen pixels. The object must have a RectTransform, as the
    // component is dereferenced unchecked.
    static Vec2 screenOf(const engine::GameObject& object) {
        return tutorial::tutorplacement::PivotOnScreen(
            *object.GetComponent<engine::RectTransform>());
    }
    // The name has to belong to an item on the current list, in the lower-case form the tests use
    // ("itemb"), since the result of the lookup is dereferenced.
    gameplay::ItemPreviewImage& slotOf(const std::string& itemName) {
        return *hud().Items->GetItemPreview(itemName);
    }
    // Looks through active objects alone, so a null result means that no icon with this name
    // prefix is showing. With several showing it returns the first one met, which is why tests let
    // one icon hide before they ask for the next.
    const gameplay::FeedbackIcon* shownIcon(const char* prefix) const {
        std::vector<gameplay::FeedbackIcon*> icons;
        hud().Canvas->Owner().GetComponentsInChildren(icons, false);
        for (const auto* icon : icons) {
            if (icon->Owner().Name().rfind(prefix, 0) == 0) return icon;
        }
        return nullptr;
    }

    engine::Input& input() { return mWorld.World().GetInput(); }
    engine::Vec3 camPos() { return mWorld.Camera().GetTransform().LocalPosition(); }
    Vec2 centreOf(const std::string& path) {
        engine::GameObject* object = mWorld.World().FindPath(path);
        // A mistyped path ends the test with its name in the message instead of a null
        // dereference.
        if (object == nullptr) throw std::logic_error("no " + path);
        return object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    // Two fingers spread apart around a point of the scene, then lifted.
    void zoomIn(Vec2 at, float from, float to) {
        input().TouchDown(0, {at.X - from / 2, at.Y});
        input().TouchDown(1, {at.X + from / 2, at.Y});
        mWorld.Step();
        input().TouchMove(0, {at.X - to / 2, at.Y});
        input().TouchMove(1, {at.X + to / 2, at.Y});
        mWorld.Step();
        input().TouchUp(0, {at.X - to / 2, at.Y});
        input().TouchUp(1, {at.X + to / 2, at.Y});
        mWorld.Step(2);
    }
    // Moves in four equal parts with a frame after each, as a real finger would. From x = 900 to x
    // = 100 the touch passes 700, 500 and 300 before it reaches 100 and lifts there.
    void drag(Vec2 from, Vec2 to) {
        input().TouchDown(0, from);
        mWorld.Step();
        for (int i = 1; i <= 4; ++i) {
            input().TouchMove(0, from + (to - from) * (static_cast<float>(i) / 4.0f));
            mWorld.Step();
        }
        input().TouchUp(0, to);
        mWorld.Step(2);
    }

    // Declared first and so destroyed last: the HUD and marker pointers below refer to objects
    // living in this world and own nothing.
    test::GameplayWorld mWorld;
    test::FakeScreens mScreens;
    GameHud* mHud = nullptr;
    engine::GameObject* mMarker = nullptr;
    test::FrameShooter mShooter;
};

TEST_F(GameHudTest, TheLabelsFollowTheLevel) {
    ASSERT_TRUE(mWorld.StartLevel());
    EXPECT_EQ(hud().TimerLabel->GetText(), "1:00");
    EXPECT_EQ(hud().StarsLabel->GetText(), "0");
    EXPECT_EQ(hud().ComboLabel->GetText(), "x1");
    EXPECT_EQ(hud().HintCountText->GetText(),
              std::to_string(state::GlobalGameData::BoosterHintCount()));
    EXPECT_TRUE(hud().Timer->Owner().ActiveInHierarchy()) << "a timed level shows its timer";

    // A little more than two seconds, so the check stands clear of the moment when the label
    // changes: 60 seconds less two whole ones reads 0:58.
    mWorld.Seconds(2.05);
    EXPECT_EQ(hud().TimerLabel->GetText(), "0:58");
    mWorld.TapItem("itemb");
    mWorld.Step();
    // The first find pays five stars and lifts the combo from x1 to x2.
    EXPECT_EQ(hud().StarsLabel->GetText(), "5");
    EXPECT_EQ(hud().ComboLabel->GetText(), "x2");
    const auto* glow = hud().ComboLabel->Owner().GetComponent<ui::GlowText>();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->glowText->Owner().ActiveSelf()) << "the rise flashes the glow";
    EXPECT_EQ(glow->glowText->GetText(), "x2");

    const int hints = state::GlobalGameData::BoosterHintCount();
    // Invoke calls the button's listeners directly, past the input system, so whether a player
    // could press it is checked separately here.
    ASSERT_TRUE(hud().HintBtn->Tappable());
    hud().HintBtn->OnClick.Invoke();
    mWorld.Seconds(1.0);
    EXPECT_EQ(hud().HintCountText->GetText(), std::to_string(hints - 1));
}

TEST_F(GameHudTest, AHintMarksItsItemWithGrowingRingsThroughTheWholeShakeThenTheMarkerHides) {
    ASSERT_TRUE(mWorld.StartLevel());
    EXPECT_FALSE(mMarker->ActiveSelf());
    hud().HintBtn->OnClick.Invoke();
    // The marker is looked at 0.45 seconds after the press, and the ring is measured again at
    // 0.55. The shake must still run at 2.55 seconds and be over at 3.55.
    mWorld.Seconds(0.45);
    ASSERT_TRUE(mMarker->ActiveSelf());
    // The item shakes while it is revealed; items lie 160 units apart.
    const auto marker = mMarker->GetTransform().Position();
    const gameplay::HOGameHiddenItem* target = nullptr;
    for (const auto* item : mWorld.Scene().ActiveItemsInSearch()) {
        const auto at = item->CenteredWorldPos();
        // The margin is 40 units each way because the shaking item is off its resting place. With
        // items 160 units apart, two of them cannot both fall within it, so the loop needs no
        // early exit.
        if (std::abs(at.X - marker.X) < 40.0f && std::abs(at.Y - marker.Y) < 40.0f) target = item;
    }
    ASSERT_NE(target, nullptr) << "the marker sits on the centre of an item in search";
    // A reference to the live transform, so the second reading of the scale below sees the ring's
    // later size.
    const auto& rings = mMarker->GetComponent<HintMarker>()->GetParts().RingEdge->GetTransform();
    const float early = rings.LocalScale().X;
    mWorld.Seconds(0.1);
    EXPECT_GT(rings.LocalScale().X, early) << "the ring grows";
    mWorld.Seconds(2.0);
    EXPECT_TRUE(target->IsShaking());
    EXPECT_TRUE(mMarker->ActiveSelf()) << "the marker lasts as long as the shake";
    mWorld.Seconds(1.0);
    EXPECT_FALSE(target->IsShaking());
    EXPECT_FALSE(mMarker->ActiveSelf());
}

// Two seconds into a hint, the item's surroundings and its slot are lit, zoomed out and at the
// strongest zoom (the tutorial's hint item, which gets no camera move, keeps the zoom).
TEST_F(GameHudTest, AHintsGlowShowsAroundItsItemAndOnItsSlotTwoSecondsInAtAnyZoom) {
    // Both rounds start the level afresh in the same world; the trace names the zoom in a failure
    // message.
    for (const float zoom : {1.0f, 2.0f}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(mWorld.StartLevel());
        mWorld.Step();
        auto* item = mWorld.Item("itemc");
        if (zoom > 1.0f) {
            gameplay::HOGameCam::Instance()->Refit(zoom);
            const auto centre = item->CenteredWorldPos();
            auto& cam = mWorld.Camera().GetTransform();
            // Centres the view on the item so that it and the backdrop beside it are on screen
            // when zoomed in. The camera's own Z is kept, because only the place in the plane may
            // change.
            cam.SetPosition({centre.X, centre.Y, cam.Position().Z});
            mWorld.Step();
        }
        // Checked after a frame has run, so the zoom is known to have held and was not merely set.
        ASSERT_NEAR(gameplay::HOGameCam::Instance()->CurZoom(), zoom, 0.01f);
        // Fixes which item the hint picks. Both sample points below are measured around itemc, so
        // another choice would leave them unlit.
        mWorld.Controller().TutorialSetTutorHintItemName("itemc");
        // Beside the item, on the backdrop, and on the slot's frame beside its picture.
        const Vec2 beside = mWorld.ScreenOf(item->CenteredWorldPos().XY() + Vec2{45.0f, 0.0f});
        const Rect slot = slotOf("itemc").Owner().GetComponent<engine::RectTransform>()->ScreenRect();
        // Y grows upwards on the screen, so this is three pixels above the slot's top edge,
        // halfway along it.
        const Vec2 slotEdge{slot.X + slot.Width * 0.5f, slot.Y + slot.Height + 3.0f};
        auto at = [](engine::SdlOffscreen& frame, Vec2 p) { return frame.Pixel(static_cast<int>(p.X), static_cast<int>(p.Y)); };
        auto& before = draw(fmt::format("hud_hint_before_{}x", zoom));
        // Both colours are copied out before the next draw, because draw returns a reference to
        // the renderer and not a copy of the picture.
        const Color backdrop = at(before, beside);
        const Color frame = at(before, slotEdge);
        hud().HintBtn->OnClick.Invoke();
        mWorld.Seconds(2.0);
        ASSERT_TRUE(item->IsShaking());
        auto& lit = draw(fmt::format("hud_hint_2s_{}x", zoom));
        EXPECT_FALSE(near(at(lit, beside), backdrop)) << "the item glows";
        EXPECT_FALSE(near(at(lit, slotEdge), frame)) << "its slot glows";
        // That makes 3.5 seconds since the press. The same backdrop point must have its first
        // colour again, which shows that nothing of the glow is left behind.
        mWorld.Seconds(1.5);
        EXPECT_TRUE(near(at(draw(fmt::format("hud_hint_after_{}x", zoom)), beside), backdrop)) << "the glow ends with the shake";
    }
}

TEST_F(GameHudTest, TheFeedbackShowsAtTheTapAndTheSecondMissCarriesThePenalty) {
    ASSERT_TRUE(mWorld.StartLevel());
    auto* item = mWorld.Item("itemc");
    // Taken before the tap, so the expected place does not depend on what finding does to the
    // item.
    const Vec2 at = mWorld.ScreenOf(item->CenteredWorldPos().XY());
    mWorld.TapItem("itemc");
    // No frame is stepped in the test between the tap and this look: the icon has to be there as
    // soon as TapItem returns.
    const auto* points = shownIcon("successIcon");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->Label()->GetText(), "+5");
    const Vec2 shown = screenOf(points->Owner());
    EXPECT_NEAR(shown.X, at.X, 2.0f);
    EXPECT_NEAR(shown.Y, at.Y, 2.0f);

    mWorld.Seconds(1.0);
    EXPECT_EQ(shownIcon("successIcon"), nullptr) << "the label hides itself";
    // A backdrop point no item covers: wrong taps.
    const Vec2 backdrop = mWorld.ScreenOf({5.0f, 5.0f});
    mWorld.Tap(backdrop);
    const auto* first = shownIcon("missIcon");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Label()->Owner().ActiveSelf()) << "the first wrong tap is free";
    // Lets the first mark hide itself; otherwise shownIcon could return it again in place of the
    // second.
    mWorld.Seconds(1.0);
    mWorld.Tap(backdrop);
    const auto* second = shownIcon("missIcon");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Label()->Owner().ActiveSelf());
    EXPECT_EQ(second->Label()->GetText(), fmt::format("-{}", state::GlobalGameData::MissClickTimePenalty()));
    // The whole mark fades in its second quarter second, then hides.
    const auto* group = second->Owner().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The fade runs from 0.25 to 0.5 seconds, so at 0.4 it is about three fifths done and the
    // alpha must be strictly between the ends. At 0.6, after the next wait, the mark has to be
    // hidden.
    mWorld.Seconds(0.4);
    EXPECT_GT(group->Alpha(), 0.05f);
    EXPECT_LT(group->Alpha(), 0.95f);
    mWorld.Seconds(0.2);
    EXPECT_FALSE(second->Owner().ActiveSelf());
}

TEST_F(GameHudTest, TheSearchListFitsEachPictureInItsSlotAndAFoundItemsSlotCloses) {
    ASSERT_TRUE(mWorld.StartLevel());
    mWorld.Step();
    auto& start = draw("hud_level_start");
    // One pixel at each slot's centre is enough here: a fitted picture covers the centre whatever
    // its shape.
    for (const char* name : {"itema", "itemb", "itemc", "itemd", "iteme"}) {
        const Vec2 centre = screenOf(slotOf(name).Owner());
        EXPECT_TRUE(near(start.Pixel(static_cast<int>(centre.X), static_cast<int>(centre.Y)), ITEM_RED)) << name;
    }
    // The wide picture keeps its shape: a quarter of the slot above its centre is not covered.
    const auto& wide = *slotOf("itema").Owner().GetComponent<engine::RectTransform>();
    const Vec2 wideCentre = screenOf(wide.Owner());
    // The rectangle is in layout units, hence the factor to pixels. In a square slot a 120 × 30
    // picture fitted to the width is a quarter as high as the slot and reaches an eighth above the
    // centre, so the point a quarter above is free of it.
    const float quarter = wide.GetRect().Height * 0.25f * (720.0f / 1080.0f);
    EXPECT_FALSE(near(start.Pixel(static_cast<int>(wideCentre.X), static_cast<int>(wideCentre.Y + quarter)), ITEM_RED));

    // The place is noted while the slot is still open, and the same pixel is then read through the
    // whole closing.
    const Vec2 found = screenOf(slotOf("itemb").Owner());
    mWorld.TapItem("itemb");
    mWorld.Seconds(0.15);
    const Color fading = draw("hud_slot_closing").Pixel(static_cast<int>(found.X), static_cast<int>(found.Y));
    EXPECT_FALSE(near(fading, ITEM_RED)) << "the slot fades";
    // With the wait before it, 0.75 seconds after the tap. The status is checked as well as the
    // pixel, since a colour alone could not tell a found slot from an empty one.
    mWorld.Seconds(0.6);
    auto& after = draw("hud_slot_closed");
    EXPECT_FALSE(near(after.Pixel(static_cast<int>(found.X), static_cast<int>(found.Y)), ITEM_RED)) << "closed";
    EXPECT_EQ(slotOf("itemb").Status(), gameplay::ItemPreviewImage::FOUND_STATUS);
    const Vec2 other = screenOf(slotOf("itemc").Owner());
    EXPECT_TRUE(near(after.Pixel(static_cast<int>(other.X), static_cast<int>(other.Y)), ITEM_RED)) << "the others stay";
}

// An item placed right under each kind of interface element: the tap lands on the element, so
// nothing is found, no wrong tap is counted and the combo holds.
TEST_F(GameHudTest, TheHudTakesTheTapsOverTheSceneAndNothingUnderItIsFound) {
    const char* elements[] = {"levelPanel", "timerTextPanel", "starsPanel", "ComboIndicator", "slotFrame1",
                              "slot3", "itemsPreviewContainer"};
    ASSERT_TRUE(mWorld.StartLevel());
    // Raises the combo first. At x1 a combo lost to a wrong tap would look the same as one that
    // held.
    mWorld.TapItem("itemb");
    mWorld.Step();
    ASSERT_EQ(hud().ComboLabel->GetText(), "x2");
    auto* item = mWorld.Item("itema");
    for (const char* path : elements) {
        SCOPED_TRACE(path);
        // The bar's centre lies between two slots, on the bar itself.
        const Vec2 at = std::string(path) == "itemsPreviewContainer"
                            ? (centreOf("slotFrame1") + centreOf("slotFrame2")) * 0.5f
                            : centreOf(path);
        const engine::Vec3 world = mWorld.Camera().ScreenToWorldPoint({at, 0.0f});
        // The position is the item's corner of lowest X and Y, so half the size is taken off to
        // put its centre under the finger: 60 and 15 units for this 120 × 30 item.
        item->GetTransform().SetPosition({world.X - item->Width() * 0.5f, world.Y - item->Height() * 0.5f, 0.0f});
        // Asked before the tap, so a failure tells an element that lets touches through from a
        // controller that handles them wrongly.
        ASSERT_EQ(mWorld.World().GetInput().ColliderAt(at), nullptr) << "the element covers the item";
        mWorld.Tap(at);
        EXPECT_FALSE(item->IsFounded());
        EXPECT_TRUE(mWorld.Scene().TopWrongItemsList().empty());
        EXPECT_EQ(hud().ComboLabel->GetText(), "x2");
    }
    // Beside the plates the scene takes the tap again.
    item->GetTransform().SetPosition({400.0f, 600.0f, 0.0f});
    mWorld.TapItem("itema");
    EXPECT_TRUE(item->IsFounded());
}

// The camera follows only a finger that went down on the scene, wherever it goes.
TEST_F(GameHudTest, ADragBegunOnTheScenePansOverTheListAndOneBegunOnTheListPansNothing) {
    ASSERT_TRUE(mWorld.StartLevel());
    const Vec2 middle{640.0f, 420.0f};
    // Zooming in gives the camera room to move. If it had none, a view that stays still under the
    // first drag would prove nothing.
    zoomIn(middle, 100.0f, 500.0f);
    ASSERT_GT(gameplay::HOGameCam::Instance()->CurZoom(), 1.5f);
    const Vec2 list = centreOf("slotFrame1");
    const engine::Vec3 before = camPos();
    // The start decides, not the path: this drag crosses the scene after leaving the list and
    // still must leave the camera exactly where it was.
    drag(list, middle);
    EXPECT_EQ(camPos(), before) << "begun on the search list";
    // The list is at the bottom, so the finger goes down. The picture goes with it, which means
    // that the camera itself moves up and its Y grows.
    drag(middle, list);
    EXPECT_GT(camPos().Y, before.Y) << "begun on the scene, ended over the list: the view follows the finger";
    EXPECT_TRUE(mWorld.Scene().TopWrongItemsList().empty()) << "a pan is no wrong tap";
}

TEST_F(GameHudTest, ZoomedInTheHudShowsTheZoomAndWhereTheViewIs) {
    ASSERT_TRUE(mWorld.StartLevel());
    mWorld.Step();
    engine::GameObject* track = mWorld.World().FindPath("camScrollH");
    ASSERT_NE(track, nullptr);
    // The bar is a child of the track and is looked up separately, because it alone is switched
    // off while the whole picture is in view; the track's rectangle serves as the measure.
    const auto* bar = track->Child("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(hud().ZoomLabel->IsActiveAndEnabled());
    EXPECT_FALSE(bar->ActiveSelf());

    zoomIn({640.0f, 420.0f}, 100.0f, 400.0f);
    const float zoom = gameplay::HOGameCam::Instance()->CurZoom();
    ASSERT_GT(zoom, 1.0f);
    EXPECT_TRUE(hud().ZoomLabel->IsActiveAndEnabled());
    EXPECT_EQ(hud().ZoomLabel->GetText(), gameplay::CamZoomInfo::Format(zoom));
    const Rect along = track->GetComponent<engine::RectTransform>()->ScreenRect();
    const Rect shown = bar->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_TRUE(bar->ActiveSelf());
    // At zoom 2, for example, half the picture's width is seen and the bar takes half the track.
    EXPECT_NEAR(shown.Width, along.Width / zoom, 1.0f) << "the bar is as long as the share of the width seen";
    // Panned to the picture's right edge, the bar reaches the track's end.
    drag({900.0f, 420.0f}, {100.0f, 420.0f});
    EXPECT_NEAR(bar->GetComponent<engine::RectTransform>()->ScreenRect().XMax(), along.XMax(), 1.0f);

    gameplay::HOGameCam::Instance()->ZoomOut(nullptr);
    // Zooming out takes time, so the label and the bar are looked at after it has ended.
    mWorld.Seconds(0.6);
    EXPECT_FALSE(hud().ZoomLabel->IsActiveAndEnabled());
    EXPECT_FALSE(bar->ActiveSelf());
}

// Pixels of the frame within the rectangle (screen pixels) that are near colour.
int pixelsNear(engine::SdlOffscreen& frame, const Rect& area, Color colour) {
    int count = 0;
    for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.YMax()); ++y) {
        for (int x = static_cast<int>(area.X); x < static_cast<int>(area.X + area.Width); ++x) {
            if (near(frame.Pixel(x, y), colour)) ++count;
        }
    }
    return count;
}

TEST_F(GameHudTest, ASlotTheLevelLeavesEmptyIsNotDrawnAndAFoundItemsSlotShowsATick) {
    // Four items on the five-slot list.
    test::SceneSpec scene = test::DefaultScene();
    // Replaces the room written by the constructor, and has to do so before the level starts. It
    // begins again from the default scene, so item "a" has its usual size in this test.
    std::erase_if(scene.Items, [](const test::SceneItemSpec& item) { return item.ItemName == "Iteme"; });
    mWorld.WriteShipped("testroom", test::SceneBundle(scene, true));
    ASSERT_TRUE(mWorld.StartLevel());
    mWorld.Step();
    const auto& slots = hud().Items->Images();
    // The list keeps its five slots even with four items; the last one is marked as not in use,
    // and the fourth serves as the used neighbour to compare with.
    ASSERT_EQ(slots.size(), 5u);
    ASSERT_FALSE(slots[4]->InUse());
    const Rect unused = slots[4]->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    const Rect used = slots[3]->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    // The frame reaches past the picture; between two slots, on the same row, only the list's
    // backing shows.
    const float ringY = used.Y + used.Height + 4.0f;
    const float gapX = (used.X + used.Width + unused.X) * 0.5f;
    auto shows = [](engine::SdlOffscreen& frame, float x, float y) { return frame.Pixel(static_cast<int>(x), static_cast<int>(y)); };
    // A slot counts as blank when both its frame, just above the picture, and its centre look like
    // the gap at the same height. Comparing with the gap avoids fixing the backing's colour here.
    // The frame's height comes from the fourth slot, so this suits slots in that row.
    auto slotIsBlank = [&](engine::SdlOffscreen& frame, const Rect& slot) {
        const float x = slot.X + slot.Width * 0.5f;
        const float y = slot.Y + slot.Height * 0.5f;
        return near(shows(frame, x, ringY), shows(frame, gapX, ringY)) && near(shows(frame, x, y), shows(frame, gapX, y));
    };
    auto& start = draw("hud_four_items");
    EXPECT_FALSE(near(shows(start, used.X + used.Width * 0.5f, ringY), shows(start, gapX, ringY))) << "a used slot's frame shows";
    EXPECT_TRUE(slotIsBlank(start, unused)) << "the fifth slot is not drawn";

    const Color tickGreen = Color::FromHex(0x3CC850);
    const Rect found = slotOf("itemb").Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    // No pixel may match before the find, or the counts after it would not measure the tick.
    EXPECT_EQ(pixelsNear(start, found, tickGreen), 0);
    mWorld.TapItem("itemb");
    mWorld.Seconds(0.15);
    EXPECT_EQ(pixelsNear(draw("hud_found_flying"), found, tickGreen), 0) << "the tick waits for the picture to fade";
    mWorld.Seconds(0.6);
    // More than a twentieth of the slot must be green, so a few stray edge pixels do not pass: a
    // slot of 60 by 60 pixels would need over 180.
    EXPECT_GT(pixelsNear(draw("hud_found_tick"), found, tickGreen), static_cast<int>(found.Width * found.Height * 0.05f));

    // Every slot pops back at the win, but the empty one stays undrawn.
    for (const char* name : {"itema", "itemc", "itemd"}) {
        mWorld.TapItem(name);
        mWorld.Seconds(0.1);
    }
    // Waits in tenths of a second, 1.2 seconds at most, for the animation to switch the fifth slot
    // on. The test thus depends on the slot being reached and not on the exact moment.
    for (int i = 0; i < 12 && !slots[4]->Owner().ActiveSelf(); ++i) mWorld.Seconds(0.1);
    ASSERT_TRUE(slots[4]->Owner().ActiveSelf()) << "the finish animation reached the fifth slot";
    // Time for the pop to settle, so that the pixels are read from slots at rest.
    mWorld.Seconds(0.3);
    auto& finish = draw("hud_four_items_finish");
    EXPECT_TRUE(slotIsBlank(finish, unused));
    EXPECT_EQ(pixelsNear(finish, found, tickGreen), 0) << "the pictures pop back without their ticks";
    EXPECT_TRUE(near(finish.Pixel(static_cast<int>(found.X + found.Width * 0.5f), static_cast<int>(found.Y + found.Height * 0.5f)), ITEM_RED));
}

TEST_F(GameHudTest, TheTimerTurnsRedInItsLastTenSecondsAndFlashesAPenalty) {
    ASSERT_TRUE(mWorld.StartLevel());
    // Measured once, before the label pulses or flashes, so that all the counts below cover the
    // same pixels.
    const Rect label = hud().TimerLabel->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    const Color red = gameplay::TimerText::DANGER_COLOR;
    auto redPixels = [&](const std::string& shot) { return pixelsNear(draw(shot), label, red); };
    // Sets the remaining time directly instead of playing 49 seconds; the frame after it lets the
    // label take the value up. Eleven and nine lie on either side of the limit.
    state::GlobalGameData::SetTimer(11);
    mWorld.Step();
    EXPECT_EQ(redPixels("hud_timer_11"), 0);
    EXPECT_FALSE(hud().Timer->InDanger());
    state::GlobalGameData::SetTimer(9);
    mWorld.Step();
    EXPECT_GT(redPixels("hud_timer_9"), 20);
    const float rest = hud().TimerLabel->Owner().GetTransform().LocalScale().X;
    mWorld.Seconds(0.25);
    EXPECT_GT(hud().TimerLabel->Owner().GetTransform().LocalScale().X, rest + 0.05f) << "it pulses";
    state::GlobalGameData::SetTimer(30);
    // Long enough for the pulse to end as well: the scale must be back at exactly 1, not merely
    // close to it.
    mWorld.Seconds(1.0);
    EXPECT_EQ(redPixels("hud_timer_30"), 0) << "time added back ends the warning";
    EXPECT_FLOAT_EQ(hud().TimerLabel->Owner().GetTransform().LocalScale().X, 1.0f);

    // The first wrong tap is free; the second shows its penalty at the timer as well.
    const Vec2 backdrop = mWorld.ScreenOf({5.0f, 5.0f});
    std::vector<engine::Text*> texts;
    // The penalty text is hidden until it is needed, so the search has to include inactive
    // objects.
    hud().Timer->Owner().GetComponentsInChildren(texts, true);
    const auto found = std::find_if(texts.begin(), texts.end(), [](auto* t) { return t->Owner().Name() == "timerPenaltyText"; });
    ASSERT_NE(found, texts.end());
    engine::Text* penalty = *found;
    mWorld.Tap(backdrop);
    EXPECT_FALSE(penalty->Owner().ActiveSelf());
    // Keeps the two wrong taps a second apart, so they are judged as separate taps.
    mWorld.Seconds(1.0);
    mWorld.Tap(backdrop);
    ASSERT_TRUE(penalty->Owner().ActiveSelf());
    EXPECT_EQ(penalty->GetText(),
              fmt::format("-{}", state::GlobalGameData::MissClickTimePenalty()));
    EXPECT_GT(redPixels("hud_timer_penalty"), 20) << "the label flashes red";
    mWorld.Seconds(gameplay::TimerText::PENALTY_SECONDS + 0.1);
    EXPECT_FALSE(penalty->Owner().ActiveSelf());
    EXPECT_EQ(redPixels("hud_timer_after_penalty"), 0) << "25 s left: back to the usual colour";
}

TEST_F(GameHudTest, TheTimerGlowPulsesFourTimesWithoutHoldingTheLevel) {
    ASSERT_TRUE(mWorld.StartLevel());
    engine::Image* image = hud().TimerGlow;
    engine::GameObject* glow = &image->Owner();
    EXPECT_FALSE(glow->ActiveSelf());
    hud().Timer->StartTutorAnim();
    // The glow object is switched on at once but starts fully transparent, so it fades in rather
    // than appearing at full strength.
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
    mWorld.Seconds(1.0);
    EXPECT_GT(image->Alpha(), 0.95f);
    // A pulse takes two seconds and peaks in its middle, as seen at 1.0. Seven seconds in, the
    // fourth pulse is running; it ends at 8, which the wait to 8.1 passes.
    mWorld.Seconds(6.0);
    EXPECT_TRUE(glow->ActiveSelf()) << "the fourth pulse runs";
    EXPECT_FALSE(state::GlobalGameData::Pause());
    mWorld.Seconds(1.1);
    EXPECT_FALSE(glow->ActiveSelf());
    // 60 less 8.1 leaves 51.9 seconds, shown as 0:52. A level held during the pulses would show
    // more.
    EXPECT_EQ(hud().TimerLabel->GetText(), "0:52") << "the timer ran all along";
}

TEST_F(GameHudTest, OnAnUltraWideScreenTheSearchListStandsInAColumnBesideTheScene) {
    // The scene gets 0.8 of 2400, which is 1920 pixels, and the side panel the 480 beside it.
    // Hence the 2160 expected for the slots' middle and the 960 for the top bar's.
    useScreen(2400, 1080);
    ASSERT_TRUE(mHud->HasSidePanel());
    EXPECT_FLOAT_EQ(mWorld.Camera().ViewportRect().Width, 0.8f) << "the scene keeps the left 1920 pixels";
    ASSERT_TRUE(mWorld.StartLevel());
    mWorld.Step();
    auto& start = draw("hud_ultrawide_start");
    const Color sceneSurround = mWorld.Camera().BackgroundColor();
    // In a height of 1080 a 4:3 picture is at most 1440 wide, which leaves at least 240 pixels on
    // either side, so x = 100 lies in the band. The next sample is 10 pixels inside the panel.
    EXPECT_TRUE(near(start.Pixel(100, 540), sceneSurround)) << "the camera's band beside the 4:3 picture";
    EXPECT_FALSE(near(start.Pixel(1930, 540), sceneSurround)) << "the side panel is no part of the camera";

    // Starts one spacing above the screen's top, so the first slot has merely to lie within 1080.
    // Each later centre must be at least 150 pixels lower than the one before.
    float above = 1080.0f + SLOT_SPACING_MIN;
    for (const auto* slot : hud().Items->Images()) {
        const Vec2 centre = screenOf(slot->Owner());
        const std::string& name = slot->ItemName();
        EXPECT_NEAR(centre.X, 2160.0f, 1.0f) << name << " stands in the side panel's middle";
        EXPECT_LE(centre.Y, above - SLOT_SPACING_MIN) << name << " below the slot before it";
        above = centre.Y;
        EXPECT_TRUE(near(start.Pixel(static_cast<int>(centre.X), static_cast<int>(centre.Y)), ITEM_RED)) << name;
    }
    const Rect hint = hud().HintBtn->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    const Rect list = hud().BottomPanel->ScreenRect();
    EXPECT_GT(hint.X, 1920.0f);
    EXPECT_LE(hint.YMax(), list.Y) << "the hint button stands below the list";
    EXPECT_LE(list.YMax(), 1080.0f);
    EXPECT_GE(hint.Y, 0.0f);
    const Rect pause = hud().PauseBtn->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(pause.X + pause.Width * 0.5f, 960.0f, 1.0f) << "the top bar centres over the scene";

    // Beside the camera, the list takes no height from the scene: only the top bar shifts it.
    engine::Transform& placed = mWorld.World().CreateObject("placed").GetTransform();
    // An empty object takes the scene's place here, so the shift can be read by itself. It is half
    // the top bar's height downwards: a bar 100 units high would give -50.
    gameplay::SceneShifter(hud().TopPanel, hud().BottomPanel).InitSceneSizesAndPos({1024.0f, 768.0f}, placed, mWorld.Camera());
    EXPECT_FLOAT_EQ(placed.Position().Y, -hud().TopPanel->Size().Y * 0.5f);

    const Vec2 found = screenOf(slotOf("itemb").Owner());
    mWorld.TapItem("itemb");
    mWorld.Seconds(0.75);
    EXPECT_FALSE(near(draw("hud_ultrawide_slot_closed").Pixel(static_cast<int>(found.X), static_cast<int>(found.Y)),
                      ITEM_RED));
    EXPECT_EQ(slotOf("itemb").Status(), gameplay::ItemPreviewImage::FOUND_STATUS);

    // Going back to 16:9 in the middle of a level must undo the column: the camera gets the full
    // width and two slots share one height again.
    useScreen(1280, 720);
    EXPECT_FALSE(mHud->HasSidePanel());
    EXPECT_FLOAT_EQ(mWorld.Camera().ViewportRect().Width, 1.0f);
    EXPECT_FLOAT_EQ(screenOf(slotOf("itema").Owner()).Y, screenOf(slotOf("itemc").Owner()).Y) << "a row again";
}

}  // namespace
}  // namespace vellmoor::app
