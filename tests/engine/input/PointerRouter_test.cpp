/*
 * Follows a pointer from a touch report to the object that receives it. Each world Step looks up
 * what lies under a new touch, UI graphics first and then hit shapes through the cameras, and
 * sends the down event; the up event later goes to that same receiver, with a click if the release
 * is still over it. Recorders on the objects write the events to a shared log, so most tests
 * compare that log. Others ask Input directly which collider, UI object or touches it sees.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::UiScene;

// Writes "name.down", "name.up", "name.click" into a shared log.
class Recorder final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Several recorders may share one log, so it shows the order of events across objects as well
    // as who got them.
    explicit Recorder(std::vector<std::string>& log) : mLog(log) {}
    void OnPointerDown(const PointerEventData& e) override { note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { note("click", e); }
    // The data of the latest event, overwritten by each one; after a tap it is the click's, and
    // after a release elsewhere the up's.
    PointerEventData Last;

private:
    void note(const char* what, const PointerEventData& e) {
        Last = e;
        mLog.push_back(Owner().Name() + "." + what);
    }
    std::vector<std::string>& mLog;
};

// A scene camera with world = screen pixels, a hit shape "item" at (300, 300) and an overlay
// canvas with an image "panel" over (250..350, 250..350).
struct RoutingScene : UiScene {
    // The panel lies over the item at (300, 300), so a tap there reaches the item only when the
    // panel doesn't catch it. The log then tells which of the two was chosen, or that neither was.
    RoutingScene() {
        PixelCamera();
        item = &Square("item", {300, 300}, 100);
        item->Owner().AddComponent<Recorder>(log);
        canvas = &OverlayCanvas();
        panel = &ImageAt(canvas->Owner(), "panel", {250, 250, 100, 100});
        panel->Owner().AddComponent<Recorder>(log);
    }
    // With equal ends no move is reported, so a tap takes two frames and a drag three.
    void Tap(Vec2 p) { Drag(p, p); }
    void Drag(Vec2 from, Vec2 to) {
        Input& input = world.GetInput();
        input.TouchDown(0, from);
        // A Step after each report gives the press, the move and the release a frame of their own.
        world.Step(0.016f);
        if (to != from) {
            input.TouchMove(0, to);
            world.Step(0.016f);
        }
        input.TouchUp(0, to);
        world.Step(0.016f);
    }

    std::vector<std::string> log;
    PolygonCollider2D* item = nullptr;
    Canvas* canvas = nullptr;
    Image* panel = nullptr;
};

using Log = std::vector<std::string>;

TEST(PointerRouter, UiCatchesThePointerBeforeTheHitShapes) {
    RoutingScene s;
    s.Tap({300, 300});
    EXPECT_EQ(s.log, (Log{"panel.down", "panel.up", "panel.click"}));
    EXPECT_EQ(s.world.GetInput().UiObjectAt({300, 300}), &s.panel->Owner());
    // The item does lie here, but the query respects the UI above it and finds no collider.
    EXPECT_EQ(s.world.GetInput().ColliderAt({300, 300}), nullptr);

    s.log.clear();
    s.Tap({340, 200});  // below the panel, nothing there
    // Left of the panel, whose x range starts at 250.
    s.Tap({200, 300});
    EXPECT_TRUE(s.log.empty());
}

TEST(PointerRouter, CanvasGroupsAndActiveStateDecideWhatCatches) {
    struct Case {
        const char* Name;
        std::function<void(RoutingScene&)> Setup;
        Log Expected;
    };
    // All cases tap the same point and differ only in the setup. An empty list is a result of its
    // own: a panel with its recorder disabled still stops the pointer, so the item below gets
    // nothing, while a panel that is inactive or no raycast target lets it through.
    const Case cases[] = {
        {"a group that lets pointers through",
         [](RoutingScene& s) { s.canvas->Owner().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         {"item.down", "item.up", "item.click"}},
        {"a group that is not interactable still blocks",
         [](RoutingScene& s) { s.panel->Owner().AddComponent<CanvasGroup>().SetInteractable(false); },
         {"panel.down", "panel.up", "panel.click"}},
        {"a child group ignoring a blocking-off parent catches again",
         [](RoutingScene& s) {
             // Blocking is switched off for everything under the canvas, then the panel's own
             // group cuts itself off from that and goes by its own setting.
             s.canvas->Owner().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             s.panel->Owner().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         {"panel.down", "panel.up", "panel.click"}},
        {"a UI element without an active handler still blocks",
         [](RoutingScene& s) { s.panel->Owner().GetComponent<Recorder>()->SetEnabled(false); },
         {}},
        {"an inactive UI object", [](RoutingScene& s) { s.panel->Owner().SetActive(false); },
         {"item.down", "item.up", "item.click"}},
        {"a graphic that is no raycast target", [](RoutingScene& s) { s.panel->SetRaycastTarget(false); },
         {"item.down", "item.up", "item.click"}},
        {"a disabled canvas", [](RoutingScene& s) { s.canvas->SetEnabled(false); },
         {"item.down", "item.up", "item.click"}},
        {"a disabled hit shape",
         [](RoutingScene& s) {
             // The panel must be out of the way first. Otherwise it would catch the tap, and the
             // missing item events would say nothing about the shape.
             s.panel->Owner().SetActive(false);
             s.item->SetEnabled(false);
         },
         {}},
        {"an inactive hit shape",
         [](RoutingScene& s) {
             // As above, but with the whole object of the shape switched off instead of the
             // component alone.
             s.panel->Owner().SetActive(false);
             s.item->Owner().SetActive(false);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RoutingScene s;
        c.Setup(s);
        s.Tap({300, 300});
        EXPECT_EQ(s.log, c.Expected);
    }
}

TEST(PointerRouter, TopmostHitShapeWins) {
    struct Case {
        const char* Name;
        int OrderA;
        float ZA;
        int OrderB;
        float ZB;
        const char* Winner;
    };
    // Sorting order is compared before depth: in the first case "b" is far nearer with z -50, yet
    // "a" wins by order 5 against 1. With equal orders the lower z wins, -2 before 3.
    const Case cases[] = {
        {"higher sorting order", 5, 0, 1, -50, "a"},
        {"equal order: nearer z", 1, 3, 1, -2, "b"},
        {"all equal: the later one", 0, 0, 0, 0, "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UiScene scene;
        scene.PixelCamera();
        Log log;
        scene.Square("a", {100, 100}, 50, c.OrderA, c.ZA).Owner().AddComponent<Recorder>(log);
        scene.Square("b", {110, 110}, 50, c.OrderB, c.ZB).Owner().AddComponent<Recorder>(log);
        // The point lies inside both squares, so the answer depends only on their ranking. No Step
        // is needed for the query.
        PolygonCollider2D* hit = scene.world.GetInput().ColliderAt({105, 105});
        // Stops the test here on a miss, as the next line dereferences the result.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Owner().Name(), c.Winner);
    }
}

TEST(PointerRouter, HigherCameraDepthIsAskedFirstWithinItsViewport) {
    UiScene scene(1000, 500);
    Camera& back = scene.PixelCamera("back", 0.0f);
    // The back camera sees every layer except 3 and the front camera only layer 3, so each shape
    // belongs to exactly one of them.
    back.SetCullingMask(~(1u << 3));
    Camera& front = scene.PixelCamera("front", 5.0f);
    front.SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});  // screen x 0..500 shows world x 250..750
    front.SetCullingMask(1u << 3);
    auto& overlay = scene.Square("overlay", {500, 250}, 40);
    // The layer is set on the sprite, and the hit test of the shape on the same object has to go
    // by it.
    overlay.Owner().GetComponent<SpriteRenderer>()->SetLayer(3);
    // The back camera shows world x 250 at screen x 250. The front one shows world 500 there, the
    // middle of its 250..750. So "under" and "overlay" meet at one screen point although they are
    // 250 units apart.
    auto& under = scene.Square("under", {250, 250}, 40);
    auto& far = scene.Square("far", {600, 250}, 40);
    Input& input = scene.world.GetInput();

    EXPECT_EQ(input.ColliderAt({250, 250}), &overlay);  // both cameras hit; the front one wins
    EXPECT_EQ(input.ColliderAt({600, 250}), &far);      // outside the front viewport
    // For the front camera, screen x 350 is world 600. The back camera is asked next and finds
    // nothing at world 350.
    EXPECT_EQ(input.ColliderAt({350, 250}), nullptr);   // "far" is there for the front camera, off its mask
    // With the front camera off, the same point falls through to the back one.
    front.SetEnabled(false);
    EXPECT_EQ(input.ColliderAt({250, 250}), &under);
}

TEST(PointerRouter, TheUpGoesToTheDownReceiverWhereverTheFingerEnds) {
    RoutingScene s;
    auto& other = s.Square("other", {600, 300}, 100);
    other.Owner().AddComponent<Recorder>(s.log);
    // The drag ends over a shape with a recorder of its own, which must stay silent: it never got
    // the down.
    s.Drag({300, 300}, {600, 300});
    EXPECT_EQ(s.log, (Log{"panel.down", "panel.up"}));  // no click: released elsewhere
    // The up was the last event, so it carries the release point while still remembering where the
    // press began.
    const auto& last = s.panel->Owner().GetComponent<Recorder>()->Last;
    EXPECT_EQ(last.Position, (Vec2{600, 300}));
    EXPECT_EQ(last.PressPosition, (Vec2{300, 300}));

    s.log.clear();
    s.Drag({600, 300}, {610, 310});  // moved but still over the same shape: a click
    EXPECT_EQ(s.log, (Log{"other.down", "other.up", "other.click"}));
}

// The scene's readers see a finger only if it went down off the UI, and see it for its whole
// life wherever it moves: a second finger down on the panel stays out of their list.
TEST(PointerRouter, ATouchStaysOnTheSideItBeganOn) {
    RoutingScene s;
    Input& input = s.world.GetInput();
    // Collects the finger ids of the touches the scene may use, in list order.
    const auto sceneIds = [&] {
        std::vector<int> ids;
        for (const Touch& t : input.SceneTouches()) ids.push_back(t.FingerId);
        return ids;
    };
    input.TouchDown(0, {500, 300});  // on the scene, off the panel
    input.TouchDown(1, {300, 300});  // on the panel
    s.world.Step(0.016f);
    EXPECT_EQ(sceneIds(), (std::vector<int>{0}));
    // The full touch list still holds the panel's finger, marked as having begun on the UI.
    EXPECT_TRUE(input.GetTouch(1).BeganOnUi);
    input.TouchMove(0, {300, 310});  // the scene's finger passes over the panel
    input.TouchMove(1, {500, 310});  // the panel's finger leaves it
    s.world.Step(0.016f);
    EXPECT_EQ(sceneIds(), (std::vector<int>{0}));
    EXPECT_EQ(input.SceneTouches()[0].Phase, TouchPhase::Moved);
    input.TouchUp(0, {300, 310});
    input.TouchUp(1, {500, 310});
    s.world.Step(0.016f);
    EXPECT_EQ(sceneIds(), (std::vector<int>{0})) << "an ending finger is listed once more on its side";
    EXPECT_EQ(input.SceneTouches()[0].Phase, TouchPhase::Ended);

    // The side is decided anew at each down and isn't remembered for a finger id: finger 1 was on
    // the UI before and now belongs to the scene.
    input.TouchDown(1, {500, 300});  // the same finger id, down on the scene this time
    s.world.Step(0.016f);
    EXPECT_EQ(sceneIds(), (std::vector<int>{1}));
    // Finger 0 ended over the panel without leaving an entry. Finger 1 gave the panel its up from
    // outside, hence without a click.
    EXPECT_EQ(s.log, (Log{"panel.down", "panel.up"}));
}

TEST(PointerRouter, ADestroyedReceiverGetsNoUp) {
    RoutingScene s;
    Input& input = s.world.GetInput();
    input.TouchDown(0, {300, 300});
    s.world.Step(0.016f);
    // The receiver goes while the finger is still down, and a Step passes before the release.
    s.world.Destroy(s.panel->Owner());
    s.world.Step(0.016f);
    input.TouchUp(0, {300, 300});
    s.world.Step(0.016f);
    // The router had chosen the panel at the down, so it must notice that the panel is gone before
    // it sends the up or the click.
    EXPECT_EQ(s.log, (Log{"panel.down"}));
}

TEST(PointerRouter, AnUpAfterItsCameraIsGoneCarriesNoCamera) {
    UiScene s;
    Camera& camera = s.PixelCamera();
    std::vector<std::string> log;
    auto& item = s.Square("item", {300, 300}, 100).Owner().AddComponent<Recorder>(log);
    Input& input = s.world.GetInput();
    input.TouchDown(0, {300, 300});
    s.world.Step(0.016f);
    // The event names the camera through which the press hit the shape.
    EXPECT_EQ(item.Last.PressCamera, &camera);
    s.world.Destroy(camera.Owner());
    s.world.Step(0.016f);
    input.TouchUp(0, {300, 300});
    s.world.Step(0.016f);
    // The receiver is still alive and gets its up. No click follows, as no camera is left through
    // which the release could hit the shape.
    EXPECT_EQ(log, (Log{"item.down", "item.up"}));
    // The event data holds a plain pointer, so it must be null here and not point at the destroyed
    // camera.
    EXPECT_EQ(item.Last.PressCamera, nullptr);
}

TEST(PointerRouter, ChildGraphicsBubbleToTheButtonAbove) {
    UiScene scene;
    Canvas& canvas = scene.OverlayCanvas();
    Image& face = scene.ImageAt(canvas.Owner(), "button", {100, 100, 200, 80});
    Button& button = face.Owner().AddComponent<Button>();
    // The icon's place is relative to the button: it starts at 100 + 10 = 110 and is 40 wide, so
    // it covers (120, 120).
    scene.ImageAt(face.Owner(), "icon", {10, 10, 40, 40});
    int clicks = 0;
    button.OnClickEvent.Add(&clicks, &clicks, [&clicks] { ++clicks; });
    Input& input = scene.world.GetInput();

    // The icon catches the pointer but has no handler, so the event climbs to the button on its
    // parent.
    input.TouchDown(0, {120, 120});  // on the icon
    scene.world.Step(0.016f);
    EXPECT_TRUE(button.IsPressed());
    // The tint shows on the button's own image, although the finger is on the icon.
    EXPECT_EQ(face.StateTint(), button.Colors().Pressed);
    input.TouchUp(0, {120, 120});
    scene.world.Step(0.016f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face.StateTint(), button.Colors().Normal);

    button.SetInteractable(false);
    // On the button's face but off the icon, which ends at 150.
    input.TouchDown(0, {200, 140});
    scene.world.Step(0.016f);
    input.TouchUp(0, {200, 140});
    scene.world.Step(0.016f);
    // The count stays at 1: a button that isn't interactable ignores the tap and shows its
    // disabled colour.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face.StateTint(), button.Colors().Disabled);

    button.SetInteractable(true);
    // The button's own flag is on again, but a group on its object is not interactable. Both must
    // allow it, so the tap has no effect and IsInteractable reports false.
    face.Owner().AddComponent<CanvasGroup>().SetInteractable(false);
    input.TouchDown(0, {200, 140});
    scene.world.Step(0.016f);
    input.TouchUp(0, {200, 140});
    scene.world.Step(0.016f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsInteractable());
}

}  // namespace
}  // namespace engine
