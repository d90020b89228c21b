#include "src/content/BuildSetting.h"

#include "engine/core/World.h"
#include "engine/device/Settings.h"

namespace vellmoor {

std::string BuildSetting(std::string_view key) {
    auto& world = engine::World::Current();
    if (world.HasService<engine::Settings>()) return world.Service<engine::Settings>().Get(key);
    return engine::Settings().Get(key);
}

}  // namespace vellmoor
