/*
 * Fills a World with the services that do not depend on the kind of backend, drawing on the launch
 * settings for the data folder, the package path and the overrides.
 */
#include "engine/backend/PlatformServices.h"

#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/io/Package.h"
#include "engine/log/Log.h"
#include "engine/notify/FileNotifications.h"
#include "engine/prefs/SqlitePrefs.h"

namespace engine {
namespace {

// Every start sets the level again, so a run never inherits the previous run's.
void applyLogLevel(const Settings& settings) {
    const std::string name = settings.Get(Settings::LOG_LEVEL);
    const std::optional<LogLevel> level = Log::ParseLevel(name);
    // The level is set before the warning is logged, so an unknown name is reported under the info
    // fallback and not under the previous run's level.
    Log::SetLevel(level.value_or(LogLevel::Info));
    if (!level) Log::Warning("[Settings] LOG_LEVEL {} is not debug, info, warning or error; using info", name);
}

}  // namespace

void PlatformServices::Provide(World& world, const LaunchSettings& launch, std::unique_ptr<IPrefs> prefs) {
    world.ProvideService<IPrefs>(prefs ? std::move(prefs) : SqlitePrefs::OpenIn(launch.DataFolder));
    // With an empty path or a package that does not open, no IResources is provided here.
    if (auto package = launch.Package.empty() ? nullptr : Package::Open(launch.Package)) {
        world.ProvideService<IResources>(std::move(package));
    }
    world.ProvideService<INotifications>(std::make_unique<FileNotifications>(launch.DataFolder));
    auto settings = std::make_unique<Settings>(
        Settings::Load(launch.DataFolder, launch.SettingOverrides, launch.Identity.Settings));
    // Must come before the move below, which leaves the pointer null.
    applyLogLevel(*settings);
    world.ProvideService<Settings>(std::move(settings));
}

}  // namespace engine
