// Who the game is to the engine, handed over at every start (the window, the harness, the
// headless play): its application id, data folder, package file, window title and build
// settings, and where its installed package is.
#pragma once

#include "engine/backend/AppIdentity.h"

#include <filesystem>

namespace vellmoor::app {

class GameIdentity final {
public:
    GameIdentity() = delete;

    static engine::AppIdentity Get();
    /// vellmoor.pak beside the executable, else the source tree's assets/ folder (runs from the
    /// build tree).
    static std::filesystem::path InstalledPackage();
};

}  // namespace vellmoor::app
