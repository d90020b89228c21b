/*
 * Exercises the four tutorial widgets one by one on a bare canvas: the spotlight, the arrow, the
 * label and the continue button. A test calls a widget, advances the clocked world by frames or
 * seconds, and compares the state before, during and after the animation. Much of it concerns what
 * happens when one animation replaces another and when completion callbacks run.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/tutorial/TutorArrow.h"
#include "src/tutorial/TutorContinueBtn.h"
#include "src/tutorial/TutorFocusControl.h"
#include "src/tutorial/TutorInfoText.h"
#include "tests/src/support/ClockedWorld.h"

#include <gtest/gtest.h>

namespace vellmoor::tutorial {
namespace {

using engine::Vec2;

// Gives each test its own world with one canvas, under which element() creates the parts a widget
// needs.
class TutorWidgetsTest : public ::testing::Test {
protected:
    TutorWidgetsTest() {
        auto& canvas = world().CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        mCanvas = &canvas;
    }

    engine::World& world() { return mWorld.World; }
    // A 100 x 100 element anchored at the centre of its parent, so that anchored positions in the
    // tests count from that centre.
    engine::RectTransform& element(const std::string& name, engine::GameObject& parent) {
        auto& rect = world().CreateObject(name, &parent).AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({100.0f, 100.0f});
        return rect;
    }

    test::ClockedWorld mWorld;
    engine::GameObject* mCanvas = nullptr;
};

TEST_F(TutorWidgetsTest, SpotlightStartsSmallAtTheCentreAndWritesEveryParameter) {
    auto& rect = element("focus", *mCanvas);
    auto& image = rect.Owner().AddComponent<engine::Image>();
    auto& focus = rect.Owner().AddComponent<TutorFocusControl>(&image);
    auto* material = focus.GetMaterial();
    ASSERT_NE(material, nullptr);
    // The image must draw with the very material the widget writes to, or the parameter changes
    // below would not be seen.
    EXPECT_EQ(image.GetMaterial().get(), material);
    EXPECT_EQ(material->GetShading(), engine::Material::Shading::Spotlight);
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 3.5f);
    EXPECT_FLOAT_EQ(material->GetVector("_Position").X, 0.0f);

    focus.SetAspect(0.5625f);
    focus.SetSmoothStep(0.2f);
    // The two-component position is stored in a vector parameter, whose third component must stay
    // 0.
    focus.SetPosition({0.25f, -0.5f});
    EXPECT_FLOAT_EQ(material->GetFloat("_Aspect"), 0.5625f);
    EXPECT_FLOAT_EQ(material->GetFloat("_SmoothStep"), 0.2f);
    const auto v = material->GetVector("_Position");
    EXPECT_FLOAT_EQ(v.X, 0.25f);
    EXPECT_FLOAT_EQ(v.Y, -0.5f);
    EXPECT_FLOAT_EQ(v.Z, 0.0f);
    // The overlay keeps its own copy: the library's spotlight is untouched.
    EXPECT_NE(engine::Material::Find(engine::Material::SPOTLIGHT).get(), material);
}

TEST_F(TutorWidgetsTest, ANewSpotlightTweenStopsThePreviousOneAndOnlyItsCallbackRuns) {
    auto& rect = element("focus", *mCanvas);
    // The image is created first, as the argument has to exist before the focus component can be
    // constructed with it.
    auto& focus = rect.Owner().AddComponent<TutorFocusControl>(&rect.Owner().AddComponent<engine::Image>());
    int first = 0;
    int second = 0;
    focus.TweenFocus({0.8f, 0.8f}, 10.0f, [&first] { ++first; });
    mWorld.Frames(1);
    // Starts one frame into the first tween, so the first is still running when it is replaced.
    focus.TweenFocus({-0.5f, 0.25f}, 4.0f, [&second] { ++second; });
    mWorld.Frames(2);
    EXPECT_EQ(second, 0);
    // Long enough for the second tween to end. The first callback must still not have run, which
    // shows that a replaced tween is dropped and not completed early.
    mWorld.Seconds(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(focus.DrawnPosition().X, -0.5f);
    EXPECT_FLOAT_EQ(focus.DrawnPosition().Y, 0.25f);
    EXPECT_FLOAT_EQ(focus.DrawnRadius(), 4.0f);
    // Position() reports the property and DrawnPosition() what is on the material; a focus tween
    // brings both to its target, whereas for the radius only the drawn value changes.
    EXPECT_FLOAT_EQ(focus.Position().X, -0.5f);
    // The stored radius is the property's, which the tween does not touch.
    EXPECT_FLOAT_EQ(focus.Radius(), 3.5f);

    // A null callback is allowed, and the tween starts from the state left by the previous one.
    focus.TweenRadius(30.0f, nullptr);
    mWorld.Seconds(0.3);
    EXPECT_FLOAT_EQ(focus.DrawnRadius(), 30.0f);
}

TEST_F(TutorWidgetsTest, MirroredArrowPopsInAtItsPointThenBouncesAlongItsOwnAxis) {
    auto& rect = element("arrow", *mCanvas);
    auto& picture = element("arrowImg", rect.Owner());
    auto& arrow = rect.Owner().AddComponent<TutorArrow>(&picture);
    // Inactive beforehand, so the check after ShowArrow proves that showing switches the object
    // on.
    rect.Owner().SetActive(false);
    int shown = 0;
    arrow.ShowArrow({200.0f, -100.0f}, {10.0f, 50.0f}, {-1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 30.0f}, [&shown] { ++shown; });
    EXPECT_TRUE(rect.Owner().ActiveSelf());
    // The point and the shift are added: 200 + 10 = 210 and -100 + 50 = -50. This holds at once,
    // before a frame has passed.
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{210.0f, -50.0f}));
    EXPECT_FLOAT_EQ(rect.GetTransform().LocalRotation(), 30.0f);
    EXPECT_FLOAT_EQ(picture.AnchoredPosition().Y, -60.0f);
    // Four frames are enough for the pop-in to end and the callback to run once. The final scale
    // keeps the sign of the one passed in, so X ends at -1 and the arrow stays mirrored.
    mWorld.Frames(4);
    EXPECT_EQ(shown, 1);
    const auto scale = rect.GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.X, -1.0f);
    EXPECT_FLOAT_EQ(scale.Y, 1.0f);

    // The bounce moves the picture inside the mirrored arrow, never sideways.
    float highest = -60.0f;
    // Each extreme starts at the opposite end of the range, so only sampled positions can bring it
    // to the value expected below.
    float lowest = 0.0f;
    // Samples 24 frames of 0.05 s, or 1.2 s of bouncing. In that time the picture has to come
    // within 1 unit of 0 and go below -55, close to its start at -60.
    for (int i = 0; i < 24; ++i) {
        mWorld.Frames(1, 0.05f);
        EXPECT_FLOAT_EQ(picture.AnchoredPosition().X, 0.0f);
        highest = std::max(highest, picture.AnchoredPosition().Y);
        lowest = std::min(lowest, picture.AnchoredPosition().Y);
    }
    EXPECT_GT(highest, -1.0f);
    EXPECT_LT(lowest, -55.0f);
}

TEST_F(TutorWidgetsTest, HidingLeavesArrowLabelAndButtonInactiveAfterTheirCallbacks) {
    auto& arrowRect = element("arrow", *mCanvas);
    auto& arrow = arrowRect.Owner().AddComponent<TutorArrow>(&element("arrowImg", arrowRect.Owner()));
    auto& labelRect = element("infoText", *mCanvas);
    auto& text = labelRect.Owner().AddComponent<engine::Text>();
    auto& label = labelRect.Owner().AddComponent<TutorInfoText>(&text);
    auto& buttonRect = element("continueBtn", *mCanvas);
    // The widget is given no button, which is enough here because only showing and hiding are
    // tested.
    auto& button = buttonRect.Owner().AddComponent<TutorContinueBtn>(nullptr);

    // The arrow is shown without a callback, and its -1 in Y mirrors it vertically.
    arrow.ShowArrow({}, {}, {1.0f, -1.0f, 1.0f}, {});
    label.Show("Tap the hint", {30.0f, 40.0f}, {0.0f, 100.0f});
    button.Show();
    EXPECT_EQ(text.GetText(), "Tap the hint");
    // The label too adds its shift to its point: 30 + 0 = 30 and 40 + 100 = 140.
    EXPECT_EQ(labelRect.AnchoredPosition(), (Vec2{30.0f, 140.0f}));
    mWorld.Seconds(0.4);
    EXPECT_FLOAT_EQ(labelRect.GetTransform().LocalScale().X, 1.0f);
    EXPECT_FLOAT_EQ(buttonRect.GetTransform().LocalScale().Y, 1.0f);

    // One counter serves all three widgets, so 3 at the end means that no callback was lost or
    // repeated.
    int hidden = 0;
    arrow.HideArrow([&hidden] { ++hidden; });
    label.Hide([&hidden] { ++hidden; });
    button.Hide([&hidden] { ++hidden; });
    // After one frame the arrow is still active, because the object is switched off when the
    // hiding animation ends and not when it begins.
    mWorld.Frames(1);
    EXPECT_TRUE(arrowRect.Owner().ActiveSelf());
    mWorld.Seconds(0.3);
    EXPECT_EQ(hidden, 3);
    EXPECT_FALSE(arrowRect.Owner().ActiveSelf());
    EXPECT_FALSE(labelRect.Owner().ActiveSelf());
    EXPECT_FALSE(buttonRect.Owner().ActiveSelf());
}

TEST_F(TutorWidgetsTest, ShowingAgainWhileHidingWins) {
    auto& labelRect = element("infoText", *mCanvas);
    auto& label = labelRect.Owner().AddComponent<TutorInfoText>(&labelRect.Owner().AddComponent<engine::Text>());
    label.Show("one", {}, {});
    mWorld.Seconds(0.4);
    int hidden = 0;
    label.Hide([&hidden] { ++hidden; });
    // One frame puts the second Show in the middle of the hiding animation.
    mWorld.Frames(1);
    label.Show("two", {}, {});
    // Outlasts both animations, so a hide that was still alive would have run its callback and
    // switched the label off by now.
    mWorld.Seconds(0.5);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(labelRect.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(labelRect.GetTransform().LocalScale().X, 1.0f);
}

}  // namespace
}  // namespace vellmoor::tutorial
