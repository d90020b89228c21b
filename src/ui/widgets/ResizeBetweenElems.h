// Stretches a UI element vertically between two neighbours: its bottom edge meets the top
// edge of the lower element and its top edge the bottom edge of the upper one. Applied when
// it starts and every time it is enabled.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace vellmoor::ui {

class ResizeBetweenElems final : public engine::Component {
public:
    engine::RectTransform* topRT = nullptr;
    engine::RectTransform* bottomRT = nullptr;

    void Awake() override;
    void Start() override { apply(); }
    void OnEnable() override { apply(); }

private:
    void apply();

    engine::RectTransform* mRT = nullptr;
};

}  // namespace vellmoor::ui
