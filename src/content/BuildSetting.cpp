/*
 * Without a settings service, each call builds a temporary Settings from the game's definitions,
 * so the service's values play no part there.
 */
#include "src/content/BuildSetting.h"

#include "engine/core/World.h"
#include "src/content/GameSettings.h"

namespace vellmoor::content {

std::string BuildSetting(std::string_view key) {
    auto& world = engine::World::Current();
    if (world.HasService<engine::Settings>()) return world.Service<engine::Settings>().Get(key);
    return engine::Settings(GameSettings::Definitions()).Get(key);
}

}  // namespace vellmoor::content
