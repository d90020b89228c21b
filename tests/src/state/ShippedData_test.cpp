// The data files shipped in assets/ go through the game's own loaders: a configuration that
// maps, a row for every authored level, generated levels, and a catalogue with items.
#include "engine/log/Log.h"
#include "src/shop/ConfigsLoader.h"
#include "src/state/GlobalGameData.h"
#include "src/state/LevelSettings.h"
#include "tests/src/support/StateTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellmoor::state {
namespace {

TEST(ShippedData, LoadsWithoutErrorsThroughTheGameLoaders) {
    test::StateTestWorld w(1, engine::DateTime::FromParts(2026, 12, 23, 12), std::string(VELLMOOR_SOURCE_DIR) + "/assets");
    std::vector<std::string> errors;
    const int id = engine::Log::AddListener([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    w.Init();
    for (int level = 1; level <= LevelSettings::LAST_AUTHORED_LEVEL; ++level) {
        const LevelDiffPtr row = LevelSettings::GetLevel(level);
        ASSERT_TRUE(row) << level;
        EXPECT_FALSE(row->GetSceneName().empty()) << level;
    }
    for (int level = 301; level < 320; ++level) EXPECT_TRUE(LevelSettings::GetLevel(level)) << level;
    engine::Log::RemoveListener(id);

    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_FALSE(shop::ConfigsLoader::GetPurchaseItemsConfig().GetLocalItems().empty());
    EXPECT_FALSE(shop::ConfigsLoader::GetPurchaseItemsConfig().GetStoreItems().empty());
    EXPECT_GT(GlobalGameData::LifeCountMax(), 0);
    EXPECT_GT(GlobalGameData::NextLifeAddSecsValue(), 0);
}

}  // namespace
}  // namespace vellmoor::state
