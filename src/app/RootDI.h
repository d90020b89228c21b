// The composition root of the main scene: when its object is created, before any of the
// scene's components starts, it wires them together — the game events get their two sinks
// (the product-analytics queue, then the app-metrics sink), the combo score its indicator
// (the HUD's), the main loop its level play and its life-loss flow (among
// RootDI's children, its screens owned here so they outlive its runs). The tutorial manager
// is not part of this build and is left unwired and logged.
#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace vellmoor {

class HOGamePlayLevel;

namespace analytics {
class YandexAppMetrciaManager;
}

namespace ui {
class LifeLoseFlowScreens;
}

class RootDI final : public engine::Component {
public:
    RootDI();
    ~RootDI() override;

    void Awake() override;

private:
    std::unique_ptr<analytics::YandexAppMetrciaManager> mAppMetricsSink;
    std::unique_ptr<HOGamePlayLevel> mLevelPlay;
    std::unique_ptr<ui::LifeLoseFlowScreens> mLifeLoseScreens;
};

}  // namespace vellmoor
