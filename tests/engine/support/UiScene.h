// Small builders for tests of cameras, canvases and pointers: a World whose screen is set, a
// camera whose world coordinates equal screen pixels, an overlay canvas, UI images at screen
// rectangles and square hit shapes.
#pragma once

#include "engine/core/World.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine::testing {

struct UiScene {
    explicit UiScene(int width = 1280, int height = 720) { world.Static<Screen>().Set(width, height); }

    /// An orthographic camera at a position with an orthographic size.
    Camera& CameraAt(Vec3 position, float size, Rect viewport = {0, 0, 1, 1}, float rotation = 0.0f,
                     const std::string& name = "camera") {
        GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetRotation(rotation);
        Camera& camera = o.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        camera.SetViewportRect(viewport);
        return camera;
    }

    /// An orthographic camera whose world coordinates are the screen's pixels.
    Camera& PixelCamera(const std::string& name = "camera", float depth = 0.0f) {
        const Screen& screen = world.Static<Screen>();
        Camera& camera = CameraAt({screen.Width() * 0.5f, screen.Height() * 0.5f, -10.0f}, screen.Height() * 0.5f,
                                  {0, 0, 1, 1}, 0.0f, name);
        camera.SetDepth(depth);
        return camera;
    }

    /// An overlay canvas; with a reference resolution it scales with the screen.
    Canvas& OverlayCanvas(const std::string& name = "canvas", Vec2 reference = {}, float match = 0.0f) {
        GameObject& o = world.CreateObject(name);
        o.AddComponent<RectTransform>();
        if (reference.X > 0.0f) {
            auto& scaler = o.AddComponent<CanvasScaler>();
            scaler.SetReferenceResolution(reference);
            scaler.SetMatchWidthOrHeight(match);
        }
        return o.AddComponent<Canvas>();
    }

    /// A UI element pinned to the lower-left corner of its parent at a rectangle of canvas units.
    RectTransform& Element(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.SetPivot({0.0f, 0.0f});
        rt.SetSizeDelta(rect.Size());
        rt.SetAnchoredPosition({rect.X, rect.Y});
        return rt;
    }

    Image& ImageAt(GameObject& parent, const std::string& name, Rect rect) {
        return Element(parent, name, rect).Owner().AddComponent<Image>();
    }

    /// A square hit shape of that side centred on a world point.
    PolygonCollider2D& Square(const std::string& name, Vec2 centre, float side, int order = 0, float z = 0.0f) {
        GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition({centre, z});
        const float h = side * 0.5f;
        auto& renderer = o.AddComponent<SpriteRenderer>();
        renderer.SetSortingOrder(order);
        return o.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{-h, -h}, {h, -h}, {h, h}, {-h, h}});
    }

    World world;
};

}  // namespace engine::testing
