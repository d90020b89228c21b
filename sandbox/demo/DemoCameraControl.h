// Pans and zooms the demo's camera with the touches of the frame: one finger drags the scene
// along, two fingers pinch (the zoom keeps the point between them in place), a mouse-wheel notch
// zooms by WHEEL_STEP about the pointer. Touches that began on the UI are left to the UI. The
// view is kept inside the backdrop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Camera;
}

namespace sandbox::demo {

class DemoCameraControl final : public engine::Component {
public:
    static constexpr float MIN_ORTHO_SIZE = 160.0f;
    static constexpr float WHEEL_STEP = 1.25f;

    /// The area the view must stay inside (world units).
    explicit DemoCameraControl(engine::Rect bounds) : mBounds(bounds) {}

    void Awake() override;
    void Update() override;

private:
    void clampView();
    /// Sets the size, keeping the world point under the screen point where it is on the screen.
    void zoomAbout(engine::Vec2 screen, float size);

    engine::Rect mBounds;
    engine::Camera* mCamera = nullptr;
    std::vector<int> mUiFingers;  // fingers that began on the UI
};

}  // namespace sandbox::demo
