// The zoom label ("150%"), hidden when fully zoomed out or without a camera controller. It
// follows the camera's position-changed event while enabled; the label may be its own object
// (then only the text is hidden) or another one.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace vellmoor::gameplay {

class CamZoomInfo final : public engine::Component {
public:
    explicit CamZoomInfo(engine::Text* zoomText) : mZoomText(zoomText) {}

    /// The label's text for a zoom, or empty when it is hidden.
    static std::string Format(float zoom);

    void Start() override { refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void refresh();

    engine::Text* mZoomText;
};

}  // namespace vellmoor::gameplay
