// Who the application is, as it tells the engine at start: the identifier the operating system
// knows it by, the name of its data folder, the file name of its installed package, its window's
// title, and the build settings it declares beside the engine's own. The engine names no
// application itself.
#pragma once

#include "engine/device/Settings.h"

#include <string>
#include <vector>

namespace engine {

struct AppIdentity final {
    std::string ApplicationId;
    std::string DataFolderName;
    std::string PackageFileName;
    std::string WindowTitle;
    std::vector<SettingDefinition> Settings;
};

}  // namespace engine
