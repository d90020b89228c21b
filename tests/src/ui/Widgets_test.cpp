#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/widgets/AudioSource.h"
#include "src/ui/widgets/ButtonAnim.h"
#include "src/ui/widgets/GlowText.h"
#include "src/ui/widgets/ManualScaler.h"
#include "src/ui/widgets/MusicController.h"
#include "src/ui/widgets/ResizeBetweenElems.h"
#include "src/ui/widgets/Rotate.h"
#include "src/ui/widgets/RotatedElement.h"
#include "src/ui/widgets/SoundClickOnBtn.h"
#include "src/ui/widgets/SoundsController.h"
#include "tests/src/ui/support/ScreensTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vellmoor::ui {
namespace {

struct ScalerCase {
    int Width;
    int Height;
    ManualScaler::RatioSetts ManualScaler::*Expected;
};

class ManualScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ManualScalerTest, PicksTheClosestRatioAndAppliesIt) {
    const ScalerCase c = GetParam();
    test::ScreensTestWorld w(c.Width, c.Height, false);
    engine::World& world = w.World();
    engine::GameObject& object = world.CreateObject("scaled");
    ManualScaler* scaler = nullptr;
    {
        engine::ConstructionBatch batch(world);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({10.0f, 20.0f});
        scaler = &object.AddComponent<ManualScaler>();
        (scaler->*c.Expected) = {{5.0f, -5.0f}, 2.0f};
    }
    EXPECT_FLOAT_EQ(object.GetComponent<engine::RectTransform>()->AnchoredPosition().X, 15.0f);
    EXPECT_FLOAT_EQ(object.GetComponent<engine::RectTransform>()->AnchoredPosition().Y, 15.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().X, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ManualScalerTest,
                         ::testing::Values(ScalerCase{1080, 1920, &ManualScaler::Ratio_16_x_9},
                                           ScalerCase{1080, 2340, &ManualScaler::Ratio_19_5_x_9},
                                           ScalerCase{1920, 1080, &ManualScaler::Ratio_16_x_9},
                                           ScalerCase{1024, 768, &ManualScaler::Ratio_4_x_3}));

TEST(ManualScalerTest, DefaultsLeaveTheElementAsItIs) {
    test::ScreensTestWorld w(1920, 1080, false);
    engine::GameObject& object = w.World().CreateObject("scaled");
    {
        engine::ConstructionBatch batch(w.World());
        object.AddComponent<engine::RectTransform>().SetAnchoredPosition({3.0f, 4.0f});
        object.AddComponent<ManualScaler>();
    }
    EXPECT_FLOAT_EQ(object.GetComponent<engine::RectTransform>()->AnchoredPosition().X, 3.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().X, 1.0f);
}

TEST(ResizeBetweenElemsTest, FillsTheGapBetweenItsNeighbours) {
    test::ScreensTestWorld w(1920, 1080, false);
    engine::World& world = w.World();
    engine::GameObject& parent = world.CreateObject("parent");
    auto& parentRect = parent.AddComponent<engine::RectTransform>();
    parentRect.SetSizeDelta({1000.0f, 1000.0f});
    auto element = [&](const char* name, engine::Vec2 min, engine::Vec2 max) -> engine::RectTransform& {
        auto& rect = world.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
        rect.SetAnchors(min, max);
        rect.SetPivot({0.5f, 0.0f});
        return rect;
    };
    auto& bottom = element("bottom", {0.0f, 0.0f}, {1.0f, 0.0f});
    bottom.SetSizeDelta({0.0f, 120.0f});
    bottom.SetAnchoredPosition({0.0f, 30.0f});
    auto& top = element("top", {0.0f, 1.0f}, {1.0f, 1.0f});
    top.SetPivot({0.5f, 1.0f});
    top.SetSizeDelta({0.0f, 100.0f});
    top.SetAnchoredPosition({0.0f, -20.0f});
    auto& middle = element("middle", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& resize = middle.Owner().AddComponent<ResizeBetweenElems>();
    resize.topRT = &top;
    resize.bottomRT = &bottom;
    w.Step();
    EXPECT_FLOAT_EQ(middle.OffsetMin().Y, 150.0f);
    EXPECT_FLOAT_EQ(middle.OffsetMax().Y, -120.0f);
}

TEST(RotationsTest, RotatedElementTurnsOnceEveryFiveSecondsAndRotateAt100DegreesASecond) {
    test::ScreensTestWorld w(1920, 1080, false);
    engine::World& world = w.World();
    engine::GameObject& ring = world.CreateObject("ring");
    ring.AddComponent<RotatedElement>();
    engine::GameObject& card = world.CreateObject("card");
    auto& rotate = card.AddComponent<Rotate>();
    w.Seconds(2.5);
    EXPECT_NEAR(ring.GetTransform().LocalRotation(), 180.0f, 2.0f);
    EXPECT_NEAR(rotate.angle.Y, 250.0f, 2.5f);
    EXPECT_NEAR(card.GetTransform().LocalScale().X, std::cos(rotate.angle.Y * 3.14159265f / 180.0f), 1e-4);
    w.Seconds(3.0);
    EXPECT_LT(ring.GetTransform().LocalRotation(), 360.0f) << "it loops";
}

TEST(ButtonAnimTest, PressShrinksAnInteractableButtonOnly) {
    test::ScreensTestWorld w(1920, 1080, false);
    engine::GameObject& object = w.World().CreateObject("btn");
    object.AddComponent<engine::RectTransform>();
    auto& button = object.AddComponent<engine::Button>();
    auto& anim = object.AddComponent<ButtonAnim>();
    anim.Awake();
    engine::PointerEventData event;
    anim.OnPointerDown(event);
    w.Seconds(0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().X, 0.9f);
    anim.OnPointerUp(event);
    w.Seconds(0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().X, 1.0f);
    button.SetInteractable(false);
    anim.OnPointerDown(event);
    w.Seconds(0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().X, 1.0f);
}

TEST(GlowTextTest, SetsBothTextsAndFlashesTheGlow) {
    test::ScreensTestWorld w(1920, 1080, false);
    engine::World& world = w.World();
    auto& glowText = world.CreateObject("glow").AddComponent<GlowText>();
    glowText.mainText = &world.CreateObject("main").AddComponent<engine::Text>();
    glowText.glowText = &world.CreateObject("copy").AddComponent<engine::Text>();
    glowText.SetText("x3");
    glowText.SetColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(glowText.glowText->GetText(), "x3");
    EXPECT_EQ(glowText.glowText->GetColor(), engine::Color::White()) << "the colour is the label's only";
    glowText.GlowAnim(0.5f);
    w.Seconds(0.25);
    EXPECT_NEAR(glowText.glowText->Alpha(), 0.5f, 0.05f);
    w.Seconds(0.3);
    EXPECT_FALSE(glowText.glowText->Owner().ActiveSelf());
}

TEST(AudioControllersTest, ClicksPlayButStayMutedWhileSoundsAreOff) {
    test::ScreensTestWorld w(1920, 1080, false);
    engine::World& world = w.World();
    engine::GameObject& audio = world.CreateObject("audio");
    auto& clickSource = world.CreateObject("clicks", &audio).AddComponent<AudioSource>();
    auto& musicSource = world.CreateObject("music", &audio).AddComponent<AudioSource>();
    {
        engine::ConstructionBatch batch(world);
        auto& sounds = audio.AddComponent<SoundsController>();
        sounds.aSource = &clickSource;
        sounds.clickSound = "click";
        audio.AddComponent<MusicController>().musicSource = &musicSource;
    }
    auto& button = world.CreateObject("btn").AddComponent<SoundClickOnBtn>();
    button.OnPointerDown(engine::PointerEventData{});
    EXPECT_EQ(clickSource.PlayCount(), 1);
    EXPECT_TRUE(clickSource.mute) << "sounds are off by default";
    EXPECT_TRUE(musicSource.mute);
    GlobalGameData::SetSoundsEnabled(true);
    EXPECT_FALSE(clickSource.mute);
    EXPECT_TRUE(musicSource.mute);
    GlobalGameData::SetMusicEnabled(true);
    EXPECT_FALSE(musicSource.mute);
}

}  // namespace
}  // namespace vellmoor::ui
