/*
 * Exercises small UI widgets one at a time: the press animation of a button, the glowing label,
 * and the sound and music controllers. Each test builds its own world without the screens, wires
 * up just the objects the widget needs, and calls the widget directly. Animations advance through
 * Seconds, whereas the audio settings act at once and need no time step.
 */
#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/state/GlobalGameData.h"
#include "src/ui/widgets/AudioSource.h"
#include "src/ui/widgets/ButtonAnim.h"
#include "src/ui/widgets/GlowText.h"
#include "src/ui/widgets/MusicController.h"
#include "src/ui/widgets/SoundClickOnBtn.h"
#include "src/ui/widgets/SoundsController.h"
#include "tests/src/ui/support/ScreensTestWorld.h"

#include <gtest/gtest.h>

namespace vellmoor::ui {
namespace {

TEST(ButtonAnimTest, PressShrinksAnInteractableButtonOnly) {
    test::ScreensTestWorld w(1920, 1080, false);
    engine::GameObject& object = w.World().CreateObject("btn");
    object.AddComponent<engine::RectTransform>();
    auto& button = object.AddComponent<engine::Button>();
    auto& anim = object.AddComponent<ButtonAnim>();
    // Awake is called by hand, after the button has been added to the same object, so the
    // animation can find the button whose interactable state it respects.
    anim.Awake();
    engine::PointerEventData event;
    anim.OnPointerDown(event);
    w.Seconds(0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().X, 0.9f);
    anim.OnPointerUp(event);
    w.Seconds(0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().X, 1.0f);
    // The scale is back at 1.0 by now, so the last check can tell an ignored press from one that
    // shrinks the button to 0.9.
    button.SetInteractable(false);
    anim.OnPointerDown(event);
    w.Seconds(0.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().X, 1.0f);
}

TEST(GlowTextTest, SetsBothTextsAndFlashesTheGlow) {
    test::ScreensTestWorld w(1920, 1080, false);
    engine::World& world = w.World();
    auto& glowText = world.CreateObject("glow").AddComponent<GlowText>();
    // The two labels are separate objects. The glow copy can therefore be switched off at the end
    // of its flash while the main text stays visible.
    glowText.mainText = &world.CreateObject("main").AddComponent<engine::Text>();
    glowText.glowText = &world.CreateObject("copy").AddComponent<engine::Text>();
    glowText.SetText("x3");
    glowText.SetColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(glowText.glowText->GetText(), "x3");
    EXPECT_EQ(glowText.glowText->GetColor(), engine::Color::White()) << "the colour is the label's only";
    glowText.GlowAnim(0.5f);
    // Half of the 0.5 s flash has passed, so alpha should be near 0.5; the tolerance absorbs frame
    // rounding. The next wait brings the total to 0.55 s, just past the end, when the glow object
    // is deactivated.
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
        // The sources and the clip name are assigned while the batch is open, so both controllers
        // are fully wired by the time it closes.
        engine::ConstructionBatch batch(world);
        auto& sounds = audio.AddComponent<SoundsController>();
        sounds.aSource = &clickSource;
        sounds.clickSound = "click";
        audio.AddComponent<MusicController>().musicSource = &musicSource;
    }
    // The widget is given no link to the controller and still reaches it, as the play count on the
    // controller's source shows.
    auto& button = world.CreateObject("btn").AddComponent<SoundClickOnBtn>();
    button.OnPointerDown(engine::PointerEventData{});
    // A click is played even though sounds are off, and the mute flag is what silences it.
    // Counting plays alone would not reveal the setting.
    EXPECT_EQ(clickSource.PlayCount(), 1);
    EXPECT_TRUE(clickSource.mute) << "sounds are off by default";
    EXPECT_TRUE(musicSource.mute);
    state::GlobalGameData::SetSoundsEnabled(true);
    // Changing the setting updates the source immediately. Music has its own switch and stays
    // muted until that one is set too.
    EXPECT_FALSE(clickSource.mute);
    EXPECT_TRUE(musicSource.mute);
    state::GlobalGameData::SetMusicEnabled(true);
    EXPECT_FALSE(musicSource.mute);
}

}  // namespace
}  // namespace vellmoor::ui
