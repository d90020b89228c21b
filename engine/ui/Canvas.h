// The root of a UI tree. A root canvas (one with no canvas above it) covers its target: the
// whole screen in the overlay mode, or the pixel rectangle of its world camera in the camera
// mode. Its rectangle is that target divided by the scale factor (from a CanvasScaler on the
// same object, else 1), centred on its pivot; the elements below lay out against it.
//
// Where the UI lives in world space: Refresh places the root object so that its descendants'
// world positions are screen pixels (overlay) or points of the world camera's world (camera
// mode), so the camera's ScreenToWorldPoint gives a UI position. Drawing never depends on that:
// it maps the canvas to the screen directly. A canvas below another canvas only groups; the
// root decides.
//
// Canvases draw after every camera, lower sort order first (creation order on ties), their
// elements in tree order, children over their parents.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

#include <vector>

namespace engine {

class Camera;
class World;

class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    /// The World's active, enabled root canvases in drawing order.
    static std::vector<Canvas*> RootsInDrawOrder(World& world);
    /// The same into a caller's vector, whose capacity is kept from frame to frame.
    static void RootsInDrawOrder(World& world, std::vector<Canvas*>& out);

    RenderMode GetRenderMode() const { return mMode; }
    void SetRenderMode(RenderMode mode) { mMode = mode; }
    /// The camera of the camera mode; without a live one the canvas covers the screen.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera) { mCamera = camera; }
    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

    /// Whether no canvas sits above this one.
    bool IsRoot() const;
    /// The pixel rectangle the root canvas covers.
    Rect TargetPixelRect() const;
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// Width and height of the canvas in canvas units.
    Vec2 Size() const;
    /// The canvas's local space (its centre at the origin) to screen pixels.
    Affine2 CanvasToScreen() const;
    /// A screen point in the canvas's local space.
    Vec2 ScreenToCanvasPoint(Vec2 screen) const;
    /// Places the root object for its descendants' world positions (see above).
    void Refresh();

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    RenderMode mMode = RenderMode::ScreenSpaceOverlay;
    Camera* mCamera = nullptr;
    int mSortingOrder = 0;
};

}  // namespace engine
