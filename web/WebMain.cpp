// The game's entry point in the browser. The page (index.html) starts it once the persistent
// folder has been read back from IndexedDB, with its arguments:
//
//   --sim                  the play harness instead of the game (the page opened with "?sim")
//   --set KEY=VALUE        a build setting; the page sets CONTENT_HOST to its own folder
//
// The game gets the browser's services: the package the page preloaded, the preferences and the
// reminders' schedule in the persistent folder (copied to IndexedDB after every save), reminders
// through the Notification API, the connectivity probe through fetch, and scene bundles fetched
// from CONTENT_HOST when a level first needs them.
#include "engine/backend/PlatformServices.h"
#include "engine/backend/sdl/SdlTextMetrics.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/web/FetchHttpClient.h"
#include "engine/backend/web/WebContentFetcher.h"
#include "engine/backend/web/WebDevice.h"
#include "engine/backend/web/WebNotifications.h"
#include "engine/backend/web/WebPrefs.h"
#include "engine/backend/web/WebSimBridge.h"
#include "engine/backend/web/WebStorage.h"
#include "engine/backend/web/WebWindow.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "src/app/GameApp.h"
#include "src/app/GameIdentity.h"
#include "src/content/GameSettings.h"

#include <string>
#include <vector>

namespace {

// Where the page preloads the core package.
constexpr const char* PACKAGE = "/app/vellmoor.pak";
// The harness keeps its data beside the player's, never in it.
constexpr const char* SIM_FOLDER = "sim";

// The game with its harness commands; texts are measured as the renderer draws them.
void registerGame(engine::SimRegistry& registry) {
    vellmoor::app::GameApp::Register(registry);
    registry.SetComposition([inner = registry.GetComposition()](engine::World& world, const engine::LaunchSettings& launch) {
        if (!world.HasService<engine::ITextMetrics>()) world.ProvideService<engine::ITextMetrics>(std::make_unique<engine::SdlTextMetrics>());
        inner(world, launch);
    });
}

std::unique_ptr<engine::IPrefs> openPrefs(const std::filesystem::path& folder) {
    return std::make_unique<engine::WebPrefs>(engine::SqlitePrefs::OpenIn(folder));
}

int runGame(const std::vector<std::string>& overrides) {
    // Both live as long as the page, as the World does.
    static engine::LaunchSettings launch;
    launch.Identity = vellmoor::app::GameIdentity::Get();
    launch.DataFolder = engine::WebStorage::Folder();
    launch.Package = PACKAGE;
    launch.SettingOverrides = overrides;
    static engine::SimRegistry registry;
    registerGame(registry);
    const engine::Composition composition = registry.GetComposition();
    return engine::WebWindow::Run([&composition](engine::World& world) {
        engine::PlatformServices::Provide(world, launch, openPrefs(launch.DataFolder));
        world.ProvideService<engine::INotifications>(std::make_unique<engine::WebNotifications>(launch.DataFolder));
        world.ProvideService<engine::IHttpClient>(std::make_unique<engine::FetchHttpClient>());
        const auto& settings = world.Service<engine::Settings>();
        engine::WebContentFetcher::Install(launch.DataFolder, settings.Get(vellmoor::content::GameSettings::CONTENT_HOST));
        world.ProvideService<engine::IDevice>(
            std::make_unique<engine::WebDevice>(launch.DataFolder, launch.Identity.ApplicationId, settings.BrowserHosts()));
        composition(world, launch);
    });
}

int runSim(const std::vector<std::string>& overrides) {
    // The harness's services are its stand-ins; only the bundles come as in the game.
    static engine::SimRegistry registry;
    registerGame(registry);
    engine::SimOptions options;
    options.DataFolder = engine::WebStorage::Folder() / SIM_FOLDER;
    std::error_code ec;
    std::filesystem::create_directories(options.DataFolder, ec);
    options.Package = PACKAGE;
    options.SettingOverrides = overrides;
    options.OpenPrefs = openPrefs;
    options.Identity = vellmoor::app::GameIdentity::Get();
    const engine::Settings settings = engine::Settings::Load(options.DataFolder, overrides, options.Identity.Settings);
    engine::WebContentFetcher::Install(options.DataFolder, settings.Get(vellmoor::content::GameSettings::CONTENT_HOST), true);
    return engine::WebSimBridge::Start(registry, std::move(options)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool sim = false;
    std::vector<std::string> overrides;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sim") {
            sim = true;
        } else if (arg == "--set" && i + 1 < argc) {
            overrides.emplace_back(argv[++i]);
        } else {
            engine::Log::Warning("[WebMain] unknown argument {}", arg);
        }
    }
    return sim ? runSim(overrides) : runGame(overrides);
}
