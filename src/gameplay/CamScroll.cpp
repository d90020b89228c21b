/*
 * Turns the view's zoom and position into the two insets of a bar. Measure stores the full length
 * in mDefSize and ends with refresh, which reads the camera's values and takes the excess length
 * off the two ends. refresh also runs from the position-changed event, subscribed in OnEnable and
 * dropped in OnDisable.
 */
#include "src/gameplay/CamScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/HOGameCam.h"
#include "src/gameplay/ShowIndicator.h"

namespace vellmoor::gameplay {

void CamScroll::Measure() {
    if (mRT == nullptr) return;
    // The insets of the view's place come off first, so the full length is measured.
    auto offsetMin = mRT->OffsetMin();
    auto offsetMax = mRT->OffsetMax();
    (mCurScrollType == ScrollType::Horizontal ? offsetMin.X : offsetMin.Y) = 0.0f;
    (mCurScrollType == ScrollType::Horizontal ? offsetMax.X : offsetMax.Y) = 0.0f;
    mRT->SetOffsetMin(offsetMin);
    mRT->SetOffsetMax(offsetMax);
    const auto size = mRT->Size();
    const auto position = mRT->AnchoredPosition();
    mDefSize = mCurScrollType == ScrollType::Horizontal ? size.X + position.X : size.Y + position.Y;
    refresh();
}

void CamScroll::OnEnable() {
    // Removing first keeps a second enable from subscribing twice.
    HOGameCam::OnCamPosChangedEvent().Remove(this, &CamScroll::refresh);
    HOGameCam::OnCamPosChangedEvent().Add(this, &CamScroll::refresh);
}

void CamScroll::OnDisable() { HOGameCam::OnCamPosChangedEvent().RemoveAll(this); }

void CamScroll::refresh() {
    if (mRT == nullptr) return;
    const auto* cam = HOGameCam::Instance();
    // Without a started camera the zoom falls back to 1, which hides the bar.
    const engine::Vec3 zoomAndPos = cam != nullptr && cam->Started() ? cam->ZoomAndPos() : engine::Vec3{0, 0, 1};
    const bool shown = zoomAndPos.Z != 1.0f;
    ShowIndicator(*this, mRT->Owner(), shown);
    if (!shown) return;
    // At a full length of 200 and zoom 2, d is 100; with X at 0.25 the insets become 25 and -75,
    // leaving a bar of 100.
    const float d = mDefSize * (1.0f - 1.0f / zoomAndPos.Z);
    auto offsetMin = mRT->OffsetMin();
    auto offsetMax = mRT->OffsetMax();
    if (mCurScrollType == ScrollType::Horizontal) {
        offsetMin.X = zoomAndPos.X * d;
        offsetMax.X = -(1.0f - zoomAndPos.X) * d;
    } else {
        offsetMin.Y = zoomAndPos.Y * d;
        offsetMax.Y = -(1.0f - zoomAndPos.Y) * d;
    }
    mRT->SetOffsetMin(offsetMin);
    mRT->SetOffsetMax(offsetMax);
}

}  // namespace vellmoor::gameplay
