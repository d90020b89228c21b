/*
 * Connects objects that were built apart, finding them by type and handing each the pointers it
 * needs. Awake wires analytics, then the level play with its tutorials, then the main controller,
 * which needs the level adapter made just before. This object owns the adapter, the metrics sink
 * and the life-loss screens, while the others receive raw pointers, so it has to outlive their
 * use.
 */
#include "src/app/RootDI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "src/analytics/ProductAnalyticsQueue.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/analytics/AppMetricsSink.h"
#include "src/app/HOGamePlayLevel.h"
#include "src/app/MainController.h"
#include "src/gameplay/ComboIndicator.h"
#include "src/gameplay/HOGamePlayController.h"
#include "src/gameplay/TimerText.h"
#include "src/state/LifeLoseOnFailManager.h"
#include "src/tutorial/TutorialGameUI.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/LifeLoseFlowScreens.h"

namespace vellmoor::app {

RootDI::RootDI()
    : mAppMetricsSink(std::make_unique<analytics::AppMetricsSink>()),
      mLifeLoseScreens(std::make_unique<ui::LifeLoseFlowScreens>()) {}

// Defined here, where the types held by unique_ptr are complete, as deleting them requires.
RootDI::~RootDI() = default;

void RootDI::wireTutorials(gameplay::HOGamePlayController& controller) {
    auto* tutorManager = Owner().GetComponentInChildren<tutorial::TutorialManager>(true);
    if (tutorManager == nullptr) {
        engine::Log::Error("[RootDI] no tutorial manager");
        return;
    }
    engine::World& world = GetWorld();
    auto* tutorUI = world.FindObjectOfType<tutorial::TutorialGameUI>(true);
    auto* timerText = world.FindObjectOfType<gameplay::TimerText>(true);
    // A missing layer is only logged; the tutorial manager is still linked to the controller and
    // gets null for the layer.
    if (tutorUI == nullptr) engine::Log::Error("[RootDI] no tutorial layer");
    tutorManager->SetupDI(tutorUI, timerText);
    controller.SetupDI(tutorManager);
    if (tutorUI != nullptr) tutorUI->SetupDI(&controller);
}

void RootDI::Awake() {
    engine::World& world = GetWorld();
    if (auto* events = world.FindObjectOfType<analytics::GameEventsAnalyticsManager>(true)) {
        std::vector<analytics::IGameEventsAnalytics*> sinks;
        if (auto* product = world.FindObjectOfType<analytics::ProductAnalyticsQueue>(true)) sinks.push_back(product);
        // Added without a condition, so events have a sink even when the product queue is absent.
        sinks.push_back(mAppMetricsSink.get());
        events->SetupDI(std::move(sinks));
    } else {
        engine::Log::Error("[RootDI] no game events manager");
    }
    auto* controller = world.FindObjectOfType<gameplay::HOGamePlayController>(true);
    if (controller != nullptr) {
        if (auto* combo = world.FindObjectOfType<gameplay::ComboIndicator>(true)) controller->Combo().SetupDI(combo);
        wireTutorials(*controller);
        mLevelPlay = std::make_unique<HOGamePlayLevel>(*controller);
    } else {
        engine::Log::Error("[RootDI] no level play controller");
    }
    if (auto* main = Owner().GetComponentInChildren<MainController>(true)) {
        // Stays null without a controller, and the main loop then stops after start-up.
        main->gamePlayController = mLevelPlay.get();
        auto* lifeLose = Owner().GetComponentInChildren<state::LifeLoseOnFailManager>(true);
        if (lifeLose != nullptr) {
            lifeLose->Screens = mLifeLoseScreens.get();
        } else {
            engine::Log::Error("[RootDI] no life-loss flow");
        }
        // Null is accepted: afterFailure then treats a lost level as a plain restart.
        main->SetupDI(lifeLose);
    }
}

}  // namespace vellmoor::app
