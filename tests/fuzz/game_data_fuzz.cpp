// The game's data records from outside text: the configuration (also the cached string), the
// shop catalogue and the level table (an authored window and the base table of generated
// levels). Every input is served as each of those files in a fresh World.
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "tests/fuzz/support/SameTextEverywhere.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "src/shop/PurchaseItemsConfig.h"
#include "src/state/GameConfig.h"
#include "src/state/LevelSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsole(nullptr);
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::World world;
    world.ProvideService<engine::IResources>(std::make_unique<vellmoor::fuzz::SameTextEverywhere>(text));
    auto prefs = std::make_unique<engine::MemoryPrefs>();
    prefs->SetString(vellmoor::state::GameConfig::SAVEDATA_FIREBASE_GAMECONFIG, text);
    world.ProvideService<engine::IPrefs>(std::move(prefs));

    vellmoor::state::GameConfig::LoadCnfg(
        [](std::shared_ptr<const vellmoor::state::GameConfig> config) {
            if (config) (void)config->GetAvailableParamGroups();
        });
    const auto& catalogue = vellmoor::shop::PurchaseItemsConfig::Load();
    for (const auto& item : catalogue.GetLocalItems()) (void)item->ProductType();
    for (int level : {1, 301, 302}) {
        if (auto row = vellmoor::state::LevelSettings::GetLevel(level)) (void)row->GetMode();
    }
    return 0;
}
