// A scroll bar of the view: hidden when fully zoomed out or without a camera controller;
// otherwise its length is its full length ÷ zoom and its place follows the view's place in the
// allowed range. It follows the camera's position-changed event while enabled; the bar may be
// its own object (then only the bar's picture is hidden) or another one.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace vellmoor::game {

class CamScroll final : public engine::Component {
public:
    enum class ScrollType { Vertical = 0, Horizontal = 1 };

    CamScroll(engine::RectTransform* rect, ScrollType type) : mRT(rect), mCurScrollType(type) {}

    void Awake() override;
    void Start() override { refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void refresh();

    engine::RectTransform* mRT;
    ScrollType mCurScrollType;
    float mDefSize = 0.0f;
};

}  // namespace vellmoor::game
