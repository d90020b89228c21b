#include "src/gameplay/HOGameCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "src/gameplay/HOGameSceneManager.h"

#include <algorithm>
#include <cmath>

namespace vellmoor::gameplay {

namespace {

struct CamState final {
    HOGameCam* Instance = nullptr;
    engine::Event<> OnCamPosChanged;
};

CamState& state() { return engine::World::Current().Static<CamState>(); }

float orNull(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

HOGameCam* HOGameCam::Instance() { return state().Instance; }

engine::Event<>& HOGameCam::OnCamPosChangedEvent() { return state().OnCamPosChanged; }

void HOGameCam::Start() {
    state().Instance = this;
    mCam = Owner().GetComponent<engine::Camera>();
    if (mCam == nullptr) return;
    const engine::Vec3 local = GetTransform().LocalPosition();
    mCameraCenterX = local.X;
    mCameraCenterY = local.Y;
    fit();
    mNewSize = mCameraDefSize;
    mNewCamPos = local;
    mNowZoom = false;
}

void HOGameCam::Refit(float zoom) {
    if (mCam == nullptr) return;
    fit();
    mNewSize = std::clamp(mCameraDefSize / (zoom > 0.0f ? zoom : 1.0f), mCameraMinSize, mCameraDefSize);
    mNewCamPos = GetTransform().LocalPosition();
    updateNewCamPos();
    apply();
    OnCamPosChangedEvent().Invoke();
}

void HOGameCam::fit() {
    mCameraDefSize = mCam->OrthographicSize();
    const auto* scene = HOGameSceneManager::Instance();
    const engine::Vec2 sceneSize = scene != nullptr ? scene->SceneResolution()
                                                    : engine::Vec2{mCameraDefSize * 2.0f * mCam->Aspect(), mCameraDefSize * 2.0f};
    // The size at which the scene's width spans the camera's own view. Where the camera has the
    // whole screen this is the screen helper's full-view size; taking the camera's shape keeps
    // the bounds right on screens where the helper assumes a side panel this layout has not.
    mCameraFullViewSize = sceneSize.X * 0.5f / mCam->Aspect();
    if (!(mCameraFullViewSize > 0.0f)) mCameraFullViewSize = mCameraDefSize;
    mCameraFullHeightSize = sceneSize.Y * 0.5f;
    if (!(mCameraFullHeightSize > 0.0f)) mCameraFullHeightSize = mCameraDefSize;
    mCameraMinSize = mCameraDefSize * 0.5f;
    mYAdd = scene != nullptr ? scene->GetTransform().Position().Y : 0.0f;
}

void HOGameCam::OnDisable() { mZoomAndMoveSeq.Kill(); }

void HOGameCam::OnDestroy() {
    mZoomAndMoveSeq.Kill();
    if (state().Instance == this) state().Instance = nullptr;
}

float HOGameCam::CurZoom() const {
    return mCam != nullptr ? mCameraDefSize / mCam->OrthographicSize() : 1.0f;
}

// Half the horizontal range. A scene narrower than the view would give a negative range, and
// the clamps would then push the view off-centre; it stays centred instead.
float HOGameCam::halfRangeX(float s) const {
    return std::max(0.0f, mCameraCenterX - mCameraCenterX / (mCameraFullViewSize / s));
}

float HOGameCam::minX(float s) const { return mCameraCenterX - halfRangeX(s); }

float HOGameCam::maxX(float s) const { return mCameraCenterX + halfRangeX(s); }

// The vertical range opens as the view gets shorter than the picture: measured against the
// size that shows the full height, so a default view that shows only part of it (a picture
// narrower than the screen's shape) can still reach the top and the bottom.
float HOGameCam::verticalOpening(float s) const { return std::max(0.0f, 1.0f - s / mCameraFullHeightSize); }

// The range moves with the scene's offset between the panels; where that would let the view
// pass the picture's lower or upper edge (a strip beyond the picture at the bottom or top of the
// screen), it stops at the edge instead. A view as tall as the picture keeps the offset's range.
engine::Vec2 HOGameCam::rangeY(float s) const {
    const float opening = verticalOpening(s);
    const float low = mCameraCenterY - (mCameraCenterY - mYAdd) * opening;
    const float high = mCameraCenterY + (mCameraCenterY + mYAdd) * opening;
    const float insideLow = std::max(low, mYAdd + s);
    const float insideHigh = std::min(high, mYAdd + 2.0f * mCameraFullHeightSize - s);
    return insideLow <= insideHigh ? engine::Vec2{insideLow, insideHigh} : engine::Vec2{low, high};
}

float HOGameCam::minY(float s) const { return rangeY(s).X; }

float HOGameCam::maxY(float s) const { return rangeY(s).Y; }

float HOGameCam::camMinX() const { return minX(mNewSize); }
float HOGameCam::camMaxX() const { return maxX(mNewSize); }
float HOGameCam::camMinY() const { return minY(mNewSize); }
float HOGameCam::camMaxY() const { return maxY(mNewSize); }

engine::Vec3 HOGameCam::ZoomAndPos() const {
    const engine::Vec3 p = GetTransform().LocalPosition();
    return {orNull((p.X - camMinX()) / (camMaxX() - camMinX())), orNull((p.Y - camMinY()) / (camMaxY() - camMinY())),
            orNull(CurZoom())};
}

void HOGameCam::Update() {
    if (mCam == nullptr) return;
    trackTouches();
    if (mNowInZoomOutProcess || !HOGameSceneManager::CanInput() || mDontProcessInput) return;
    zoomAndPan();
}

void HOGameCam::trackTouches() {
    if (!HOGameSceneManager::CanInput()) {
        mIsDown = false;
        mMoveCnt = 0;
        mMinDistDetected = false;
        return;
    }
    const auto& touches = GetWorld().GetInput().SceneTouches();
    const int count = static_cast<int>(touches.size());
    if (!mIsDown && count == 1) {
        mMinDistDetected = false;
        mIsDown = true;
        mMoveCnt = 0;
        mDownPos = touches[0].Position;
        mLastClickPos = mDownPos;
    } else if (mIsDown && count != 1) {
        mIsDown = false;
        mMoveCnt = 0;
        mMinDistDetected = false;
    }
    if (mNowZoom && count == 0) {
        mNowZoom = false;
        mIsDown = false;
    } else if (!mNowZoom && count >= 2) {
        mNowZoom = true;
        mIsDown = false;
    }
}

void HOGameCam::zoomAndPan() {
    const auto& touches = GetWorld().GetInput().SceneTouches();
    bool changed = false;
    if (touches.size() == 2) {
        const auto& a = touches[0];
        const auto& b = touches[1];
        const float d = engine::Vec2::Distance(a.Position, b.Position);
        if (mPrevDist == 0.0f) mPrevDist = d;
        const float delta = d - mPrevDist;
        mPrevDist = d;
        if (delta != 0.0f && (a.Phase == engine::TouchPhase::Moved || b.Phase == engine::TouchPhase::Moved)) {
            mNewSize = std::clamp(mNewSize - PINCH_FACTOR * delta, mCameraMinSize, mCameraDefSize);
            changed = true;
        }
    } else {
        mPrevDist = 0.0f;
    }
    if (mIsDown && touches.size() == 1 && touches[0].Phase == engine::TouchPhase::Moved) {
        const engine::Vec2 p = touches[0].Position;
        if (engine::Vec2::Distance(p, mDownPos) < TOUCH_SLOP_PIXELS) {
            mMinDistDetected = true;
        } else if (p != mLastClickPos) {
            mNewCamPos.X += (mLastClickPos.X - p.X) * PAN_FACTOR;
            mNewCamPos.Y += (mLastClickPos.Y - p.Y) * PAN_FACTOR;
            mLastClickPos = p;
            changed = true;
        }
    }
    if (wheelZoom()) changed = true;
    if (!changed) return;
    mZoomAndMoveSeq.Kill();
    updateNewCamPos();
    ++mMoveCnt;
    apply();
    OnCamPosChangedEvent().Invoke();
}

bool HOGameCam::wheelZoom() {
    const auto& input = GetWorld().GetInput();
    const float notches = input.ScrollNotches();
    // A wheel over the interface, or turned while a finger is down, is not the scene's.
    if (notches == 0.0f || input.TouchCount() != 0 || input.HitTest(input.ScrollPosition()).IsUi) return false;
    const float size = std::clamp(mNewSize / std::pow(WHEEL_ZOOM_STEP, notches), mCameraMinSize, mCameraDefSize);
    if (size == mNewSize) return false;
    // The scene point under the pointer stays under it.
    const engine::Vec2 pointer = input.ScrollPosition();
    const engine::Vec3 under = mCam->ScreenToWorldPoint({pointer.X, pointer.Y, 0.0f});
    const engine::Vec3 at = GetTransform().Position();
    const float keep = size / mNewSize;
    mNewCamPos.X += (under.X - at.X) * (1.0f - keep);
    mNewCamPos.Y += (under.Y - at.Y) * (1.0f - keep);
    mNewSize = size;
    return true;
}

void HOGameCam::updateNewCamPos() {
    mNewCamPos.X = std::min(mNewCamPos.X, camMaxX());
    mNewCamPos.X = std::max(mNewCamPos.X, camMinX());
    mNewCamPos.Y = std::min(mNewCamPos.Y, camMaxY());
    mNewCamPos.Y = std::max(mNewCamPos.Y, camMinY());
}

void HOGameCam::apply() {
    mCam->SetOrthographicSize(mNewSize);
    GetTransform().SetLocalPosition(mNewCamPos);
}

void HOGameCam::ZoomOut(std::function<void()> callBack) {
    mZoomOutCallback = std::move(callBack);
    if (mCam == nullptr || mNewSize == mCameraDefSize) {
        finishZoomOut();
        return;
    }
    mNewSize = mCameraDefSize;
    updateNewCamPos();
    animateTo(0.5f, true);
}

void HOGameCam::ZoomOutAndMoveToPos(engine::Vec3 newLocalCamPos, float dur, std::function<void()> complete) {
    mZoomOutCallback = std::move(complete);
    const engine::Vec3 target{newLocalCamPos.X, newLocalCamPos.Y, GetTransform().LocalPosition().Z};
    if (mCam == nullptr || (mNewSize == mCameraDefSize && mNewCamPos == target)) {
        finishZoomOut();
        return;
    }
    mNewSize = mCameraDefSize;
    mNewCamPos = target;
    updateNewCamPos();
    animateTo(dur, false);
}

void HOGameCam::animateTo(float dur, bool quartic) {
    mZoomAndMoveSeq.Kill();
    mNowInZoomOutProcess = true;
    auto& tweens = GetWorld().Tweens();
    const engine::Ease ease = quartic ? engine::Ease::OutQuart : engine::Ease::OutQuad;
    engine::Camera* cam = mCam;
    auto size = tweens.To([cam] { return cam->OrthographicSize(); }, [cam](float v) { cam->SetOrthographicSize(v); },
                          mNewSize, dur);
    size.SetEase(ease);
    auto move = tweens.LocalMove(GetTransform(), mNewCamPos, dur);
    move.SetEase(ease);
    mZoomAndMoveSeq = tweens.CreateSequence();
    mZoomAndMoveSeq.Append(size).Join(move);
    mZoomAndMoveSeq.SetOwner(*this);
    mZoomAndMoveSeq.OnUpdate([] { OnCamPosChangedEvent().Invoke(); });
    mZoomAndMoveSeq.OnComplete([this] {
        OnCamPosChangedEvent().Invoke();
        mNowInZoomOutProcess = false;
        finishZoomOut();
    });
}

void HOGameCam::finishZoomOut() {
    auto callback = std::move(mZoomOutCallback);
    mZoomOutCallback = nullptr;
    if (callback) callback();
}

void HOGameCam::SetLeftPos() {
    if (mCam == nullptr) return;
    mNewSize = mCameraDefSize;
    mNewCamPos.X = 0.0f;
    updateNewCamPos();
    apply();
    OnCamPosChangedEvent().Invoke();
}

}  // namespace vellmoor::gameplay
