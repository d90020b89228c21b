// Pans and zooms the scene camera with the player's fingers and keeps the view inside the
// picture; plays the animated zoom-outs the hint, the swipe tutorial and the level's end ask for.
//
// Rules: one finger pans once it has left a 15-pixel circle around where it went down (0.9
// world units per screen pixel, opposite to the finger, whatever the zoom); two fingers zoom
// (0.7 units of orthographic size per pixel of spread) between the default size and half of it,
// keeping the centre. A mouse-wheel notch zooms by WHEEL_ZOOM_STEP within the same limits,
// keeping the scene point under the pointer where it is (a wheel over the interface is not the
// scene's). Nothing moves while the level's input is off or an animated zoom-out runs.
// Only fingers that went down on the scene count (Input::SceneTouches): a drag begun on the HUD
// moves nothing, and one begun on the scene keeps panning when it passes over the HUD.
// IsMoving (the view moved during the current touch) and NowInZoom (a pinch is on) tell tap
// handling to ignore a backdrop release. Sizes and positions are the camera's local ones.
// The allowed positions for a size keep the view inside the picture: horizontally against the
// size that shows the full width, vertically against the one that shows the full height.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace engine {
class Camera;
}

namespace vellmoor::gameplay {

class HOGameCam final : public engine::Component {
public:
    static constexpr float TOUCH_SLOP_PIXELS = 15.0f;
    static constexpr float PAN_FACTOR = 0.9f;
    static constexpr float PINCH_FACTOR = 0.7f;
    /// The zoom factor of one mouse-wheel notch.
    static constexpr float WHEEL_ZOOM_STEP = 1.25f;

    static HOGameCam* Instance();
    static engine::Event<>& OnCamPosChangedEvent();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Whether Start has read the camera (bounds and zoom are known).
    bool Started() const { return mCam != nullptr; }
    float CurZoom() const;
    float camMinX() const;
    float camMaxX() const;
    float camMinY() const;
    float camMaxY() const;
    /// (place in the horizontal range 0..1, the same vertically, CurZoom); NaN parts are 0.
    engine::Vec3 ZoomAndPos() const;
    bool IsMoving() const { return mMoveCnt > 0; }
    bool NowInZoom() const { return mNowZoom; }
    float DefaultSize() const { return mCameraDefSize; }
    void ZoomOut(std::function<void()> callBack);
    void ZoomOutAndMoveToPos(engine::Vec3 newLocalCamPos, float dur, std::function<void()> complete);
    void SetLeftPos();
    /// The screen changed shape and the scene was placed again at the default size: the bounds
    /// follow, the view keeps the zoom (within the new bounds) and its place as far as they allow.
    void Refit(float zoom);
    bool ZoomingOut() const { return mNowInZoomOutProcess; }

private:
    // Reads the default size and the bounds from the camera and the scene.
    void fit();
    void trackTouches();
    void zoomAndPan();
    /// The mouse wheel's zoom about the pointer, onto the target size and place; whether it changed them.
    bool wheelZoom();
    void updateNewCamPos();
    void apply();
    void animateTo(float dur, bool quartic);
    void finishZoomOut();
    float halfRangeX(float size) const;
    float verticalOpening(float size) const;
    /// The lowest and highest allowed y for a size.
    engine::Vec2 rangeY(float size) const;
    float minX(float size) const;
    float maxX(float size) const;
    float minY(float size) const;
    float maxY(float size) const;

    bool mIsDown = false;
    int mMoveCnt = 0;
    engine::Vec2 mLastClickPos;
    engine::Camera* mCam = nullptr;
    float mCameraFullViewSize = 1.0f;
    float mCameraDefSize = 1.0f;
    float mCameraMinSize = 0.5f;
    /// The size that shows the scene's full height.
    float mCameraFullHeightSize = 1.0f;
    float mCameraCenterX = 0.0f;
    float mCameraCenterY = 0.0f;
    float mYAdd = 0.0f;
    engine::Vec3 mNewCamPos;
    float mNewSize = 1.0f;
    float mPrevDist = 0.0f;
    bool mNowZoom = false;
    bool mDontProcessInput = false;
    engine::Vec2 mDownPos;
    std::function<void()> mZoomOutCallback;
    bool mNowInZoomOutProcess = false;
    engine::Sequence mZoomAndMoveSeq;
    bool mMinDistDetected = false;
};

}  // namespace vellmoor::gameplay
