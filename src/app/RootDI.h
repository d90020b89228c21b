// The composition root of the main scene: when its object is created, before any of the
// scene's components starts, it wires them together — the game events get their two sinks
// (the product-analytics queue, then the app-metrics sink), the combo score its indicator
// (the HUD's), the main loop its level play and its life-loss flow (among
// RootDI's children, its screens owned here so they outlive its runs), and the tutorials: the
// tutorial manager (among RootDI's children) gets the tutorial layer and the HUD's timer label,
// the level play the manager, and the tutorial layer the level play.
#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace vellmoor::gameplay {
class HOGamePlayController;
}  // namespace vellmoor::gameplay

namespace vellmoor::analytics {
class AppMetricsSink;
}  // namespace vellmoor::analytics

namespace vellmoor::ui {
class LifeLoseFlowScreens;
}  // namespace vellmoor::ui

namespace vellmoor::app {

class HOGamePlayLevel;

class RootDI final : public engine::Component {
public:
    RootDI();
    ~RootDI() override;

    void Awake() override;

private:
    void wireTutorials(gameplay::HOGamePlayController& controller);

    std::unique_ptr<analytics::AppMetricsSink> mAppMetricsSink;
    std::unique_ptr<HOGamePlayLevel> mLevelPlay;
    std::unique_ptr<ui::LifeLoseFlowScreens> mLifeLoseScreens;
};

}  // namespace vellmoor::app
