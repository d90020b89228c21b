/*
 * Hands the engine the game's identity and locates its installed package.
 */
#include "src/app/GameIdentity.h"

#include "engine/io/Package.h"
#include "src/content/GameSettings.h"

namespace vellmoor::app {

namespace {

// Shared by both functions below, so the package named in the identity and the one looked up stay
// the same.
constexpr const char* PACKAGE_FILE = "vellmoor.pak";

}  // namespace

engine::AppIdentity GameIdentity::Get() {
    return {"org.vellmoor.game", "vellmoor", PACKAGE_FILE, "Vellmoor",
            content::GameSettings::Definitions()};
}

std::filesystem::path GameIdentity::InstalledPackage() {
    return engine::Package::InstalledLocation(PACKAGE_FILE, VELLMOOR_ASSETS_DIR);
}

}  // namespace vellmoor::app
