// The debug canvas with its debug button and ads panel. It hides the ads panel and switches
// itself off as soon as it is created, so players never see it; the debug button's handler would
// show the ads panel.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace vellmoor {

class CanvasDebugPanel final : public engine::Component {
public:
    engine::GameObject* AdsPanel = nullptr;

    /// The debug button's handler.
    void OnDebugClicked();

    void Awake() override;
};

}  // namespace vellmoor
