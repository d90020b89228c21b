/*
 * Assembles the whole demo scene from code: camera, backdrop and gems in world space, then the
 * canvas with its HUD and popup. Small helpers create the interface elements, each parented to an
 * object that already exists. Pointers and references to the gems, counter text, buttons and popup
 * are gathered on the way and handed to the controller, which is therefore created last. The world
 * rectangle of the backdrop also limits the camera control, so picture and panning range share one
 * origin and size.
 */
#include "sandbox/demo/DemoScene.h"

#include "engine/core/World.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sandbox/demo/DemoArt.h"
#include "sandbox/demo/DemoCameraControl.h"
#include "sandbox/demo/DemoController.h"
#include "sandbox/demo/DemoGem.h"

#include <cmath>

namespace sandbox::demo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr Vec2 REFERENCE_RESOLUTION{1280, 720};

// Both anchors are the same point, so the element keeps the given size and sits at an offset from
// that point of its parent.
GameObject& uiObject(World& world, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size) {
    GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::Text& label(World& world, const char* name, GameObject& parent, Vec2 size, const char* text, float fontSize,
                    Color color, bool bold = false) {
    GameObject& object = uiObject(world, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    auto& t = object.AddComponent<engine::Text>();
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetColor(color);
    t.SetBold(bold);
    return t;
}

// The pivot equals the anchor, so the offset runs between matching corners or edges: anchor {1, 0}
// with position {-24, 24} leaves a 24-unit gap to the parent's right and bottom edges. The label
// is a centred child of the button's full size.
engine::Button& button(World& world, const char* name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                       const char* text, Color color) {
    GameObject& object = uiObject(world, name, parent, anchor, {anchor.X, anchor.Y}, position, size);
    object.AddComponent<engine::Image>().SetColor(color);
    auto& b = object.AddComponent<engine::Button>();
    label(world, "Label", object, size, text, 30, Color::White(), true);
    return b;
}

// Corners lie on the circle at 45-degree steps, starting on the positive X axis. With radius 43
// the first is (43, 0) and the second about (30.4, 30.4), so the flat sides come as near as about
// 39.7 to the centre.
std::vector<Vec2> octagon(float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        const float a = engine::PI * 2.0f * static_cast<float>(i) / 8.0f;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

}  // namespace

void DemoScene::Build(World& world) {
    const engine::Rect bounds{0, 0, DemoArt::BACKDROP_WIDTH, DemoArt::BACKDROP_HEIGHT};

    GameObject& cameraObject = world.CreateObject("MainCamera");
    cameraObject.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    // Starts over the middle of the backdrop, set back on Z from the sprites, which lie at 0.
    cameraObject.GetTransform().SetPosition({bounds.Center(), -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(START_ORTHO_SIZE);
    camera.SetBackgroundColor(Color::FromHex(0x101820));
    cameraObject.AddComponent<DemoCameraControl>(bounds);

    GameObject& backdrop = world.CreateObject("Backdrop");
    // The {0, 0} pivot puts the picture's corner at the object's origin, matching bounds, which
    // also start at 0, 0.
    backdrop.AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(DemoArt::Backdrop(), {}, {0.0f, 0.0f}, "backdrop"));

    std::vector<DemoGem*> gems;
    for (const GemPlace& place : GEMS) {
        // The object name doubles as the key under which the controller saves a found gem. It must
        // be unique and free of commas, and renaming a gem makes older saved progress miss it.
        GameObject& gem = world.CreateObject(place.Name);
        gem.GetTransform().SetPosition({place.Position, 0.0f});
        auto& renderer = gem.AddComponent<engine::SpriteRenderer>(
            engine::Sprite::Create(DemoArt::Gem(Color::FromHex(place.Rgb)), {}, {0.5f, 0.5f}, place.Name));
        // Gems and backdrop share the same Z, so the higher order is what keeps the gems in front.
        renderer.SetSortingOrder(1);
        // The octagon is built around 0, 0 and the sprite's pivot is its centre, so hit shape and
        // picture coincide.
        gem.AddComponent<engine::PolygonCollider2D>(octagon(GEM_RADIUS));
        gems.push_back(&gem.AddComponent<DemoGem>());
    }

    GameObject& canvasObject = world.CreateObject(CANVAS);
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(REFERENCE_RESOLUTION);
    scaler.SetMatchWidthOrHeight(0.5f);

    GameObject& hud = uiObject(world, "Hud", canvasObject, {0, 0}, {0, 0}, {}, {});
    // Replaces the point anchor and zero size given above with the full canvas area, so the HUD's
    // children can anchor to the canvas corners.
    hud.GetComponent<engine::RectTransform>()->Stretch();
    GameObject& counter = uiObject(world, "FoundLabel", hud, {0, 1}, {0, 1}, {24, -16}, {360, 56});
    auto& counterText = counter.AddComponent<engine::Text>();
    counterText.SetFontSize(34);
    counterText.SetBold(true);
    counterText.SetAlignment(engine::TextAlignment::MiddleLeft);
    counterText.SetColor(Color::White());
    auto& info = button(world, "InfoButton", hud, {1, 0}, {-24, 24}, {200, 72}, "Info", Color::FromHex(0x1d3557));

    GameObject& popup = uiObject(world, POPUP, canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 340});
    auto& panel = popup.AddComponent<engine::Image>();
    // The art is made at the popup's own 600 by 340 size; change both together.
    panel.SetSprite(engine::Sprite::Create(DemoArt::Panel(600, 340, 28)));
    panel.SetColor(Color::FromHex(0xf7f3e8));
    GameObject& title = uiObject(world, "Title", popup, {0.5f, 1}, {0.5f, 1}, {0, -24}, {540, 56});
    auto& titleText = title.AddComponent<engine::Text>();
    titleText.SetText("Vellmoor engine demo");
    titleText.SetFontSize(36);
    titleText.SetBold(true);
    titleText.SetColor(Color::FromHex(0x1d3557));
    GameObject& body = uiObject(world, "Body", popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {540, 120});
    auto& bodyText = body.AddComponent<engine::Text>();
    bodyText.SetText("Drag to pan, pinch or scroll to zoom, tap the gems.");
    bodyText.SetFontSize(26);
    bodyText.SetColor(Color::FromHex(0x333333));
    auto& close = button(world, "CloseButton", popup, {0.5f, 0}, {0, 24}, {180, 64}, "Close", Color::FromHex(0xc0392b));
    // Hidden once its children are in place; the controller activates it when the info button is
    // clicked.
    popup.SetActive(false);

    // The gem list is moved into the controller, so gems must not be used after this line.
    world.CreateObject("Demo").AddComponent<DemoController>(std::move(gems), counterText, info, popup, close);
}

}  // namespace sandbox::demo
