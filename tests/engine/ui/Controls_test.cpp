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
    EXPECT_FLOAT_EQ(slider.Value(), 12.5f);
    EXPECT_EQ(fill.AnchorMax(), (Vec2{0.25f, 1.0f}));
    input.TouchMove(0, {900, 300});  // beyond the end: clamped
    scene.world.Step(0.016f);
    input.TouchUp(0, {900, 300});
    scene.world.Step(0.016f);
    EXPECT_FLOAT_EQ(slider.Value(), 20.0f);
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 20.0f}));

    slider.SetWholeNumbers(true);
    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetNormalizedValue(0.26f);
    EXPECT_FLOAT_EQ(slider.Value(), 13.0f);
    EXPECT_EQ(fill.AnchorMin(), (Vec2{0.7f, 0.0f}));
    slider.SetValueWithoutNotify(11.0f);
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
    check.SetRaycastTarget(false);
    toggle.SetCheckmark(&check);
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
    toggle.SetIsOn(true);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(check.Enabled());
}

}  // namespace
}  // namespace engine
