/*
 * Drives a slider and a toggle with touches fed to the world's Input, stepping the world after
 * each touch so that the controls react to it. Value changes are collected through
 * OnValueChangedEvent, which shows both what is reported and what stays silent. The last test
 * destroys objects the controls refer to, steps, and only then uses the controls again; that order
 * is the point of the test.
 */
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using testing::UiScene;

TEST(Slider, DraggingSetsTheValueAndTheFill) {
    UiScene scene(1000, 500);
    Canvas& canvas = scene.OverlayCanvas();
    Image& track = scene.ImageAt(canvas.Owner(), "slider", {100, 100, 400, 40});
    Slider& slider = track.Owner().AddComponent<Slider>();
    RectTransform& fill = scene.Element(track.Owner(), "fill", {0, 0, 0, 0});
    slider.SetFillRect(&fill);
    slider.SetRange(10, 20);
    std::vector<float> seen;
    slider.OnValueChangedEvent.Add(&seen, &seen, [&seen](float v) { seen.push_back(v); });

    Input& input = scene.world.GetInput();
    input.TouchDown(0, {200, 120});  // a quarter along
    scene.world.Step(0.016f);
    // The touch is 100 px into a 400 px track: 0.25 of the range 10 to 20 gives 12.5, and the
    // fill's upper anchor takes the same 0.25.
    EXPECT_FLOAT_EQ(slider.Value(), 12.5f);
    EXPECT_EQ(fill.AnchorMax(), (Vec2{0.25f, 1.0f}));
    input.TouchMove(0, {900, 300});  // beyond the end: clamped
    scene.world.Step(0.016f);
    input.TouchUp(0, {900, 300});
    scene.world.Step(0.016f);
    EXPECT_FLOAT_EQ(slider.Value(), 20.0f);
    // The release adds no third event, because the value is already 20.
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 20.0f}));

    slider.SetWholeNumbers(true);
    slider.SetDirection(Slider::Direction::RightToLeft);
    // 0.26 of the range is 12.6, rounded to 13. That is 0.3 of the way, and from right to left the
    // fill begins at 1 - 0.3 = 0.7.
    slider.SetNormalizedValue(0.26f);
    EXPECT_FLOAT_EQ(slider.Value(), 13.0f);
    EXPECT_EQ(fill.AnchorMin(), (Vec2{0.7f, 0.0f}));
    slider.SetValueWithoutNotify(11.0f);
    // The range becomes 12 to 15, so the silently set 11 is raised to 12, and this correction is
    // reported.
    slider.SetRange(15, 12);  // swapped, and the value moves in
    EXPECT_FLOAT_EQ(slider.Value(), 12.0f);
    EXPECT_EQ(seen.back(), 12.0f);
}

TEST(Toggle, ClicksFlipItAndTheCheckmarkFollows) {
    UiScene scene;
    Canvas& canvas = scene.OverlayCanvas();
    Image& box = scene.ImageAt(canvas.Owner(), "toggle", {10, 10, 50, 50});
    Toggle& toggle = box.Owner().AddComponent<Toggle>();
    Image& check = scene.ImageAt(box.Owner(), "check", {5, 5, 40, 40});
    // The check covers the tap point (30, 30), so it must stay out of hit testing for the touch to
    // land on the box.
    check.SetRaycastTarget(false);
    toggle.SetCheckmark(&check);
    // Assigning the checkmark applies the off state at once, without a step.
    EXPECT_FALSE(check.Enabled());
    std::vector<bool> seen;
    toggle.OnValueChangedEvent.Add(&seen, &seen, [&seen](bool on) { seen.push_back(on); });

    Input& input = scene.world.GetInput();
    const auto tap = [&] {
        input.TouchDown(0, {30, 30});
        scene.world.Step(0.016f);
        input.TouchUp(0, {30, 30});
        scene.world.Step(0.016f);
    };
    tap();
    EXPECT_TRUE(check.Enabled());
    tap();
    EXPECT_FALSE(check.Enabled());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle.SetIsOnWithoutNotify(true);
    // The toggle is already on from the silent call, so this changes nothing and sends no event.
    toggle.SetIsOn(true);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(check.Enabled());
}

// Controls keep pointers to graphics and rectangles on other objects; once those are destroyed
// (and freed at the end of the frame) the controls must neither read nor write through them.
TEST(Selectable, ReferencesToDestroyedObjectsReadAsNull) {
    UiScene scene;
    Canvas& canvas = scene.OverlayCanvas();
    Image& track = scene.ImageAt(canvas.Owner(), "slider", {10, 10, 200, 20});
    Slider& slider = track.Owner().AddComponent<Slider>();
    RectTransform& fill = scene.Element(track.Owner(), "fill", {0, 0, 0, 0});
    slider.SetFillRect(&fill);
    Image& tint = scene.ImageAt(canvas.Owner(), "tint", {10, 40, 20, 20});
    slider.SetTargetGraphic(&tint);
    Image& box = scene.ImageAt(canvas.Owner(), "toggle", {10, 70, 20, 20});
    Toggle& toggle = box.Owner().AddComponent<Toggle>();
    Image& check = scene.ImageAt(box.Owner(), "check", {0, 0, 20, 20});
    toggle.SetCheckmark(&check);

    scene.world.Destroy(fill.Owner());
    scene.world.Destroy(tint.Owner());
    scene.world.Destroy(check.Owner());
    scene.world.Step(0.016f);  // frees them

    EXPECT_EQ(slider.FillRect(), nullptr);
    EXPECT_EQ(toggle.Checkmark(), nullptr);
    EXPECT_EQ(slider.TargetGraphic(), &track);  // back to the graphic on its own object
    // These setters concern the fill, the checkmark and the tint, so they run after the step that
    // frees those objects.
    slider.SetValue(0.5f);
    toggle.SetIsOn(true);
    slider.SetInteractable(false);
    scene.world.Step(0.016f);
    EXPECT_EQ(track.StateTint(), slider.Colors().Disabled);
}

}  // namespace
}  // namespace engine
