#include "src/app/GameApp.h"

#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/analytics/LocalAnalyticsClients.h"
#include "src/analytics/AnalyticsSnapshot.h"
#include "src/analytics/GameDataAnalytics.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/app/GameHud.h"
#include "src/app/MainScene.h"
#include "src/content/GameSettings.h"
#include "src/content/InternetChecker.h"
#include "src/diagnostics/Reporter.h"
#include "src/diagnostics/ReporterManager.h"
#include "src/diagnostics/ReporterMessageReceiver.h"
#include "src/gameplay/HOGameSceneManager.h"
#include "src/state/GlobalGameData.h"
#include "src/state/StateSnapshot.h"
#include "src/ui/BackCurtainAnimation.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/CoinsPanel.h"
#include "src/ui/GamePrestartScreen.h"
#include "src/ui/LifePanel.h"
#include "src/ui/PreloaderScreen.h"
#include "src/ui/ScreensLayout.h"
#include "src/ui/StartPauseScreen.h"
#include "src/ui/UIManager.h"

#include <nlohmann/json.hpp>

namespace vellmoor {

namespace {

using nlohmann::json;

constexpr const char* CONFIG_KEY = "savedata_firebase_gameconfig";

json screensSection(engine::World& world) {
    engine::GameObject* canvas = world.Find(ui::ScreensLayout::CANVAS);
    if (canvas == nullptr && ui::GamePrestartScreen::Instance() == nullptr) return nullptr;
    json open = json::array();
    if (canvas != nullptr) {
        for (const engine::GameObject* child : canvas->Children()) {
            if (!child->ActiveSelf()) continue;
            const bool screen = child->GetComponent<ui::BaseScreen>() != nullptr ||
                                child->GetComponent<ui::StartPauseScreen>() != nullptr;
            if (screen) open.push_back(child->Name());
        }
    }
    if (ui::GamePrestartScreen::Instance() != nullptr) open.push_back("GamePrestartScreen");
    json popups = json::array();
    for (const ui::BaseScreen* popup : ui::BaseScreen::ActivePopups()) popups.push_back(popup->Owner().Name());
    const ui::PreloaderScreen* preloader = ui::UIManager::GetPreloaderScreen();
    json screens = {{"open", open},
                    {"popups", popups},
                    {"prestart", ui::GamePrestartScreen::Instance() != nullptr},
                    {"preloader", preloader != nullptr && preloader->Owner().ActiveSelf()}};
    if (ui::BackCurtainAnimation::Instance() != nullptr) {
        screens["curtain"] = ui::BackCurtainAnimation::IsShowed() ? "closed" : "open";
    }
    if (!open.empty()) screens["top"] = open.back();
    return screens;
}

json textOf(const engine::Text* text) { return text != nullptr ? json(text->GetText()) : json(); }

json panelsSection(engine::World&) {
    const ui::LifePanel* lives = ui::UIManager::GetLifePanel();
    const ui::CoinsPanel* coins = ui::UIManager::GetCoinsPanel();
    const InternetChecker* checker = InternetChecker::instance();
    if (lives == nullptr && coins == nullptr && checker == nullptr) return nullptr;
    json panels = json::object();
    if (checker != nullptr) {
        panels["internet"] = {{"shown", checker->PanelVisible()}, {"text", textOf(checker->checkConnectionPanelText)}};
    }
    if (lives != nullptr) {
        panels["lives"] = {{"shown", lives->IsShown()},
                           {"requests", lives->Requests()},
                           {"text", textOf(lives->lifeCounterText)},
                           {"timer_text", textOf(lives->timerText)}};
    }
    if (coins != nullptr) {
        panels["coins"] = {{"shown", coins->IsShown()}, {"requests", coins->Requests()}, {"text", textOf(coins->coinsText)}};
    }
    return panels;
}

// The HUD's labels as the player reads them; absent before the game scene is built.
json labelsSection(engine::World& world) {
    const GameHud* hud = world.FindObjectOfType<GameHud>(true);
    if (hud == nullptr) return nullptr;
    const GameHud::Parts& parts = hud->GetParts();
    return {{"timer", textOf(parts.TimerLabel)},
            {"stars", textOf(parts.StarsLabel)},
            {"combo", textOf(parts.ComboLabel)},
            {"hint_count", textOf(parts.HintCountText)},
            {"level", textOf(parts.LevelLabel)},
            {"zoom", parts.ZoomLabel->IsActiveAndEnabled() ? textOf(parts.ZoomLabel) : json("")}};
}

// The game state, with the level's input switch while a level's scene is up.
json stateSection(engine::World& world) {
    json state = StateSnapshot::State(world);
    if (state.is_object() && game::HOGameSceneManager::Instance() != nullptr) {
        state["can_input"] = game::HOGameSceneManager::CanInput();
    }
    return state;
}

// Where the analytics services' records go and the keys sent with them, in the clients' order.
sdk::LocalAnalyticsClients::Deliveries analyticsDeliveries(const engine::Settings& settings) {
    using S = GameSettings;
    return {sdk::AnalyticsDelivery{settings.Get(S::PRODUCT_ANALYTICS_ENDPOINT), settings.Get(S::PRODUCT_ANALYTICS_KEY)},
            sdk::AnalyticsDelivery{settings.Get(S::APP_METRICS_ENDPOINT), settings.Get(S::APP_METRICS_KEY)},
            sdk::AnalyticsDelivery{settings.Get(S::ATTRIBUTION_ENDPOINT), settings.Get(S::ATTRIBUTION_KEY)},
            sdk::AnalyticsDelivery{settings.Get(S::APP_EVENTS_ENDPOINT), settings.Get(S::APP_EVENTS_APP_ID)}};
}

}  // namespace

engine::Composition GameApp::Composition() {
    return [](engine::World& world, const engine::LaunchSettings& launch) {
        const std::string deviceId =
            world.HasService<engine::IDevice>() ? world.Service<engine::IDevice>().DeviceId() : std::string();
        const engine::Settings settings =
            world.HasService<engine::Settings>() ? world.Service<engine::Settings>()
                                                 : engine::Settings(GameSettings::Definitions());
        sdk::LocalAnalyticsClients::Provide(world, launch.DataFolder, deviceId, analyticsDeliveries(settings));
        analytics::GameDataAnalytics::Provide(world);
        // The harness may have provided a network it configures; the window gets the plain one.
        if (!world.HasService<sdk::IAdNetwork>()) {
            world.ProvideService<sdk::IAdNetwork>(std::make_unique<sdk::SimulatedAdNetwork>(world));
        }
        world.AddFrameEndHook([&world] {
            if (analytics::GameEventsAnalyticsManager::Instance() != nullptr) analytics::AnalyticsSnapshot::Attach(world);
        });
        {
            // The log capture lives across scene changes, from the first scene on.
            engine::ConstructionBatch batch(world);
            engine::GameObject& reporter = world.CreateObject("Reporter");
            reporter.AddComponent<Reporter>();
            reporter.AddComponent<ReporterMessageReceiver>(launch.DataFolder);
            reporter.AddComponent<ReporterManager>();
        }
        world.RegisterScene(MainScene::START_SCENE, &MainScene::BuildStart);
        world.RegisterScene(std::string(ui::GamePrestartScreen::GAME_SCENE), &MainScene::BuildMain);
        world.LoadScene(MainScene::START_SCENE);
    };
}

void GameApp::Register(engine::SimRegistry& registry) {
    registry.SetComposition(Composition());
    registry.AddSnapshotSection("state", &stateSection);
    registry.AddSnapshotSection("row", &StateSnapshot::Row);
    registry.AddSnapshotSection("screens", &screensSection);
    registry.AddSnapshotSection("panels", &panelsSection);
    registry.AddSnapshotSection("labels", &labelsSection);
    analytics::AnalyticsSnapshot::Register(registry);
    registry.AddCommand("config", {engine::SimPhase::BeforeStart, 1, 1, true, nullptr,
                                   [](engine::SimHarness& harness, const engine::SimArgs& args) -> std::optional<json> {
                                       auto& prefs = harness.Prefs();
                                       prefs.SetString(CONFIG_KEY, args.Text(0));
                                       prefs.Save();
                                       return std::nullopt;
                                   }});
}

}  // namespace vellmoor
