// A scroll bar of the view: hidden when fully zoomed out or without a camera controller;
// otherwise its length is its full length ÷ zoom and its place follows the view's place in the
// allowed range. It follows the camera's position-changed event while enabled; the bar may be
// its own object (then only the bar's picture is hidden) or another one. The full length is
// taken when the bar is created and again when its layout changes (Measure).
#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace vellmoor::gameplay {

class CamScroll final : public engine::Component {
public:
    enum class ScrollType { Vertical = 0, Horizontal = 1 };

    CamScroll(engine::RectTransform* rect, ScrollType type) : mRT(rect), mCurScrollType(type) {}

    void Awake() override { Measure(); }
    void Start() override { refresh(); }
    /// Takes the bar's full length again (its layout changed) and places it for the view.
    void Measure();
    void OnEnable() override;
    void OnDisable() override;

private:
    void refresh();

    engine::RectTransform* mRT;
    ScrollType mCurScrollType;
    float mDefSize = 0.0f;
};

}  // namespace vellmoor::gameplay
