// The services a platform gives the application, the same for every backend apart from the
// device: the application package, the preferences store in the data folder, local
// notifications (their schedule in the data folder) and the build settings (defaults, then the
// data folder's settings.json, then the command line's KEY=VALUE overrides).
//
// The window backend adds the desktop device, the harness its scripted one; either provides
// these before the composition runs, so the game finds them all from its first Awake on.
#pragma once

#include "engine/backend/LaunchSettings.h"

#include <memory>

namespace engine {

class IPrefs;
class World;

class PlatformServices final {
public:
    /// Provides the package (when it opens), prefs (or, without one, the SQLite store of the
    /// data folder), the notifications and the settings.
    static void Provide(World& world, const LaunchSettings& launch, std::unique_ptr<IPrefs> prefs = nullptr);
};

}  // namespace engine
