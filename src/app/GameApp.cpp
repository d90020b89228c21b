/*
 * Supplies the callback that fills a new world, and a snapshot section that reads the HUD's labels
 * back. The callback gathers the device id and settings, provides the analytics and ad services,
 * creates the log capture, then registers both scenes and loads the start one. Register hands the
 * same callback to the harness, so runs there get the same setup.
 */
#include "src/app/GameApp.h"

#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/ui/Text.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/analytics/LocalAnalyticsClients.h"
#include "src/analytics/GameDataAnalytics.h"
#include "src/app/GameHud.h"
#include "src/app/MainScene.h"
#include "src/content/GameSettings.h"
#include "src/diagnostics/Reporter.h"
#include "src/diagnostics/ReporterManager.h"
#include "src/diagnostics/ReporterMessageReceiver.h"
#include "src/sim/GameHarness.h"
#include "src/ui/GamePrestartScreen.h"

#include <nlohmann/json.hpp>

namespace vellmoor::app {

namespace {

using nlohmann::json;

// A missing label becomes JSON null, which a reader can tell from a label whose text is empty.
json textOf(const engine::Text* text) { return text != nullptr ? json(text->GetText()) : json(); }

// The HUD's labels as the player reads them; absent before the game scene is built.
json labelsSection(engine::World& world) {
    const GameHud* hud = world.FindObjectOfType<GameHud>(true);
    if (hud == nullptr) return nullptr;
    const GameHud::Parts& parts = hud->GetParts();
    // The zoom text counts only while its label is active; hidden, it reads as "" and not null.
    // That label is used without a null test, which relies on GameHud::Build having created it.
    return {{"timer", textOf(parts.TimerLabel)},
            {"stars", textOf(parts.StarsLabel)},
            {"combo", textOf(parts.ComboLabel)},
            {"hint_count", textOf(parts.HintCountText)},
            {"level", textOf(parts.LevelLabel)},
            {"zoom", parts.ZoomLabel->IsActiveAndEnabled() ? textOf(parts.ZoomLabel) : json("")}};
}

// Where the analytics services' records go and the keys sent with them, in the clients' order.
sdk::LocalAnalyticsClients::Deliveries analyticsDeliveries(const engine::Settings& settings) {
    using S = content::GameSettings;
    // Position alone ties an entry to its client, so swapping two of them would send one service's
    // records to another's endpoint. The last entry carries an app id in the key's place.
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
        // Settings already provided to the world win; otherwise a set built from the game's
        // definitions stands in, so the endpoints and keys can be read either way.
        const engine::Settings settings =
            world.HasService<engine::Settings>()
                ? world.Service<engine::Settings>()
                : engine::Settings(content::GameSettings::Definitions());
        sdk::LocalAnalyticsClients::Provide(world, launch.DataFolder, deviceId, analyticsDeliveries(settings));
        analytics::GameDataAnalytics::Provide(world);
        // The harness may have provided a network it configures; the window gets the plain one.
        if (!world.HasService<sdk::IAdNetwork>()) {
            world.ProvideService<sdk::IAdNetwork>(std::make_unique<sdk::SimulatedAdNetwork>(world));
        }
        {
            // The log capture lives across scene changes, from the first scene on.
            engine::ConstructionBatch batch(world);
            // The batch opened above ends with this block, before any scene is registered or
            // loaded, so a further component of this object belongs inside it.
            engine::GameObject& reporter = world.CreateObject("Reporter");
            reporter.AddComponent<diagnostics::Reporter>();
            reporter.AddComponent<diagnostics::ReporterMessageReceiver>(launch.DataFolder);
            reporter.AddComponent<diagnostics::ReporterManager>();
        }
        world.RegisterScene(MainScene::START_SCENE, &MainScene::BuildStart);
        // The name comes from the prestart screen's own constant, so a change of it there carries
        // over to the registration.
        world.RegisterScene(std::string(ui::GamePrestartScreen::GAME_SCENE), &MainScene::BuildMain);
        world.LoadScene(MainScene::START_SCENE);
    };
}

void GameApp::Register(engine::SimRegistry& registry) {
    sim::GameHarness::Register(registry, Composition());
    // The section looks the HUD up anew on each call, so it holds no pointer that a scene change
    // could leave dangling.
    registry.AddSnapshotSection("labels", &labelsSection);
}

}  // namespace vellmoor::app
