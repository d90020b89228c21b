/*
 * Checks that the current World has a package service before reading through it; without one it
 * logs an error naming the path and returns nothing.
 */
#include "src/shop/PackageText.h"

#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace vellmoor::shop {

std::optional<std::string> LoadPackageText(std::string_view path) {
    engine::World& world = engine::World::Current();
    if (!world.HasService<engine::IResources>()) {
        engine::Log::Error("[Resources] no application package to read {} from", path);
        return std::nullopt;
    }
    return world.Service<engine::IResources>().LoadText(path);
}

}  // namespace vellmoor::shop
