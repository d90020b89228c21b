// What a backend tells the application's composition about the run it is part of: where the
// player's data and the application package are, whether anything is shown, and who the
// application said it is.
#pragma once

#include "engine/backend/AppIdentity.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

struct LaunchSettings final {
    /// The persistent data folder (preferences, logs, downloaded content); it exists.
    std::filesystem::path DataFolder;
    /// The application package: a folder or a zip file.
    std::string Package;
    /// KEY=VALUE overrides of the build settings from the command line.
    std::vector<std::string> SettingOverrides;
    /// True when no window exists (the harness, the headless demo).
    bool Headless = false;
    /// What the application told the engine about itself; its settings join the engine's.
    AppIdentity Identity;
};

/// Builds the application into a fresh World whose platform services are already provided:
/// the game's own services and scenes, then the first scene load. Called on every cold start.
using Composition = std::function<void(World&, const LaunchSettings&)>;

}  // namespace engine
