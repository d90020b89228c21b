#include "engine/backend/PlatformServices.h"

#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/io/Package.h"
#include "engine/notify/FileNotifications.h"
#include "engine/prefs/SqlitePrefs.h"

namespace engine {

void PlatformServices::Provide(World& world, const LaunchSettings& launch, std::unique_ptr<IPrefs> prefs) {
    world.ProvideService<IPrefs>(prefs ? std::move(prefs) : SqlitePrefs::OpenIn(launch.DataFolder));
    if (auto package = launch.Package.empty() ? Package::OpenInstalled() : Package::Open(launch.Package)) {
        world.ProvideService<IResources>(std::move(package));
    }
    world.ProvideService<INotifications>(std::make_unique<FileNotifications>(launch.DataFolder));
    world.ProvideService<Settings>(std::make_unique<Settings>(Settings::Load(launch.DataFolder, launch.SettingOverrides)));
}

}  // namespace engine
