/*
 * Shows the camera's zoom as a whole percentage. refresh runs at start and on position changes
 * while enabled, and hides the label when Format returns an empty string.
 */
#include "src/gameplay/CamZoomInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/gameplay/HOGameCam.h"
#include "src/gameplay/ShowIndicator.h"

#include <fmt/format.h>

namespace vellmoor::gameplay {

std::string CamZoomInfo::Format(float zoom) {
    if (zoom == 1.0f) return {};
    // The cast cuts the fraction off, so the small addition keeps a product just below a whole
    // number from losing one percent: 1.5 gives 150%, 1.259 gives 125%.
    return fmt::format("{}%", static_cast<int>(zoom * 100.0f + 1e-4f));
}

void CamZoomInfo::OnEnable() {
    HOGameCam::OnCamPosChangedEvent().Remove(this, &CamZoomInfo::refresh);
    HOGameCam::OnCamPosChangedEvent().Add(this, &CamZoomInfo::refresh);
}

void CamZoomInfo::OnDisable() { HOGameCam::OnCamPosChangedEvent().RemoveAll(this); }

void CamZoomInfo::refresh() {
    if (mZoomText == nullptr) return;
    const auto* cam = HOGameCam::Instance();
    const std::string text = cam != nullptr && cam->Started() ? Format(cam->ZoomAndPos().Z) : std::string();
    ShowIndicator(*this, mZoomText->Owner(), !text.empty());
    if (!text.empty()) mZoomText->SetText(text);
}

}  // namespace vellmoor::gameplay
