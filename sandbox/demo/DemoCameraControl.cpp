/*
 * Moves an orthographic camera from touches and the scroll wheel. Each Update picks out up to two
 * fingers that did not start on the UI: one pans, two zoom about their midpoint, and with none the
 * wheel zooms about its pointer. Whatever happened, clampView then brings the view back inside the
 * bounds, which also covers a changed aspect.
 */
#include "sandbox/demo/DemoCameraControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace sandbox::demo {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

void DemoCameraControl::Awake() { mCamera = Owner().GetComponent<engine::Camera>(); }

void DemoCameraControl::Update() {
    if (mCamera == nullptr) return;
    engine::Input& input = GetWorld().GetInput();
    const engine::Touch* active[2] = {nullptr, nullptr};
    int count = 0;
    for (const engine::Touch& touch : input.Touches()) {
        const bool onUi = std::find(mUiFingers.begin(), mUiFingers.end(), touch.FingerId) != mUiFingers.end();
        // A finger that lands on the UI is remembered until it ends or is cancelled, so sliding
        // off a button doesn't start a pan.
        if (touch.Phase == TouchPhase::Began && input.HitTest(touch.Position).IsUi) {
            mUiFingers.push_back(touch.FingerId);
            continue;
        }
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
            std::erase(mUiFingers, touch.FingerId);
            continue;
        }
        if (!onUi && count < 2) active[count++] = &touch;
    }
    auto& transform = GetTransform();
    const Vec3 position = transform.Position();
    // The orthographic size is half the view's height: size 360 on 720 pixels gives 1 unit per
    // pixel.
    const float unitsPerPixel = 2.0f * mCamera->OrthographicSize() / std::max(1.0f, mCamera->PixelHeight());
    if (count == 1) {
        const Vec2 delta = active[0]->DeltaPosition * unitsPerPixel;
        // The camera moves against the finger, so the scene appears to follow it.
        transform.SetPosition({position.X - delta.X, position.Y - delta.Y, position.Z});
    } else if (count == 2) {
        const Vec2 a = active[0]->Position;
        const Vec2 b = active[1]->Position;
        const float now = Vec2::Distance(a, b);
        const float before = Vec2::Distance(a - active[0]->DeltaPosition, b - active[1]->DeltaPosition);
        // Fingers going from 200 to 320 pixels apart multiply the size by 0.625, which zooms in.
        // Distances of a pixel or less are skipped, as their ratio would be wild or divide by
        // zero.
        if (now > 1.0f && before > 1.0f) zoomAbout((a + b) * 0.5f, mCamera->OrthographicSize() * before / now);
    } else if (count == 0 && input.ScrollNotches() != 0.0f && !input.HitTest(input.ScrollPosition()).IsUi) {
        zoomAbout(input.ScrollPosition(), mCamera->OrthographicSize() / std::pow(WHEEL_STEP, input.ScrollNotches()));
    }
    clampView();
}

void DemoCameraControl::zoomAbout(Vec2 screen, float size) {
    auto& transform = GetTransform();
    const Vec3 position = transform.Position();
    // Read before the size changes, since the same screen point maps elsewhere afterwards.
    const Vec3 pivot = mCamera->ScreenToWorldPoint(Vec3(screen));
    const float clamped = std::clamp(size, MIN_ORTHO_SIZE, mBounds.Height * 0.5f);
    // Uses the clamped size, so at a zoom limit the ratio is 1 and the camera doesn't drift. With
    // the pivot at 100, the camera at 300 and a ratio of 0.5, the camera moves to 200.
    const float ratio = clamped / mCamera->OrthographicSize();
    mCamera->SetOrthographicSize(clamped);
    transform.SetPosition({pivot.X + (position.X - pivot.X) * ratio, pivot.Y + (position.Y - pivot.Y) * ratio, position.Z});
}

void DemoCameraControl::clampView() {
    auto& transform = GetTransform();
    Vec3 p = transform.Position();
    const float halfHeight = mCamera->OrthographicSize();
    const float halfWidth = halfHeight * mCamera->Aspect();
    // A view wider than the bounds makes lo exceed hi, and is centred: bounds 0..1000 with
    // half-width 600 give 600 and 400, so 500.
    const auto clampAxis = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi); };
    p.X = clampAxis(p.X, mBounds.X + halfWidth, mBounds.XMax() - halfWidth);
    p.Y = clampAxis(p.Y, mBounds.Y + halfHeight, mBounds.YMax() - halfHeight);
    transform.SetPosition(p);
}

}  // namespace sandbox::demo
