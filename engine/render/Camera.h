// An orthographic camera looking at the world along +z from its object's position.
//
// Coordinates, all with the origin at the lower-left and y up:
//  - world: units of the scene (one per source pixel);
//  - viewport: normalised to the camera's rectangle, (0, 0) its lower-left, (1, 1) its
//    upper-right corner; points outside the rectangle fall outside 0..1;
//  - screen: pixels of the whole screen (Screen), the camera's rectangle being its normalised
//    viewport rectangle times the screen size.
// The orthographic size is half the visible height in world units; the visible width follows
// from the aspect of the camera's pixel rectangle. The camera turns with its object's rotation
// (scale plays no part). The z of a converted point is carried: world → viewport or screen
// gives the distance along the view axis (world z − camera z), and the way back puts the point
// at that distance in front of the camera.
//
// Cameras draw by depth (lower first); each clears its rectangle with its background colour
// unless told not to, then draws the sprite renderers on layers of its culling mask.
// Camera::Main() is the first active, enabled camera tagged "MainCamera".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class World;

class Camera final : public Component {
public:
    static constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    /// The current World's main camera, or nullptr.
    static Camera* Main();
    /// The World's active, enabled cameras, lower depth first (wake order on ties).
    static std::vector<Camera*> AllByDepth(World& world);
    /// The same into a caller's vector, whose capacity is kept from frame to frame.
    static void AllByDepth(World& world, std::vector<Camera*>& out);

    void Awake() override;
    void OnDestroy() override;

    float OrthographicSize() const { return mOrthographicSize; }
    /// Half the visible height in world units; values below a tiny positive size are raised.
    void SetOrthographicSize(float size);
    /// The normalised rectangle of the screen the camera draws into (clamped to 0..1).
    Rect ViewportRect() const { return mViewport; }
    void SetViewportRect(Rect viewport);
    float Depth() const { return mDepth; }
    void SetDepth(float depth) { mDepth = depth; }
    Color BackgroundColor() const { return mBackground; }
    void SetBackgroundColor(Color color) { mBackground = color; }
    bool ClearsBackground() const { return mClears; }
    void SetClearsBackground(bool clears) { mClears = clears; }
    std::uint32_t CullingMask() const { return mCullingMask; }
    void SetCullingMask(std::uint32_t mask) { mCullingMask = mask; }
    bool SeesLayer(int layer) const { return (mCullingMask >> (layer & 31)) & 1u; }

    /// The camera's rectangle in screen pixels.
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().Width; }
    float PixelHeight() const { return PixelRect().Height; }
    /// Width ÷ height of the pixel rectangle.
    float Aspect() const;
    /// The world rectangle the camera sees (axis-aligned around it when the camera is turned).
    Rect WorldViewBounds() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    /// World (x, y) to screen pixels, as one affine map.
    Affine2 WorldToScreenMatrix() const;

private:
    float mOrthographicSize = 5.0f;
    Rect mViewport{0.0f, 0.0f, 1.0f, 1.0f};
    float mDepth = 0.0f;
    Color mBackground = Color::FromHex(0x314D79);
    bool mClears = true;
    std::uint32_t mCullingMask = ALL_LAYERS;
};

}  // namespace engine
