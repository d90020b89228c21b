/*
 * Runs the game's real asset files through its own parsers, so that a broken table or plan fails
 * here and not in play. Each locale row is tried on a device that reports that row's codes; the
 * language picked must lead back to the same file, and a few important keys must resolve without
 * logging errors.
 */
#include "src/content/LangIds.h"
#include "src/content/LocalizationManager.h"
#include "src/content/PushNotifiesSet.h"

#include "engine/core/World.h"
#include "tests/src/support/TestDevice.h"
#include "tests/src/support/TestResources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace vellmoor::content {
namespace {

// The shipped locale table, string tables and reminder plan read with the game's own parsers:
// every row's table loads, and the texts with placeholders that the code fills are well formed.
TEST(ShippedContent, TablesAndPlanReadCleanly) {
    const std::filesystem::path assets = std::filesystem::path(VELLMOOR_SOURCE_DIR) / "assets";
    test::TestResources files(assets);
    auto table = LangIds::FromJson(*files.LoadText("loca/lang_ids"));
    ASSERT_TRUE(table.has_value());
    // No row is expected for "zz", so an answer shows that unknown languages have a row to fall
    // back on.
    ASSERT_TRUE(table->GetLangData({"zz", "", ""}).has_value()) << "a default row";

    for (const LangData& row : table->IDS) {
        // A new world per row keeps one row's language choice out of the next.
        engine::World world;
        auto device = std::make_unique<test::TestDevice>();
        device->LocaleValue = {row.LanguageCode, row.RegionCode, row.ScriptCode};
        world.ProvideService<engine::IDevice>(std::move(device));
        world.ProvideService<engine::IResources>(std::make_unique<test::TestResources>(assets));
        engine::test::LogCapture log;
        EXPECT_EQ(LocalizationManager::SelectedLanguageFileName(), row.LocalizationFile);
        const std::string level = LocalizationManager::GetLocaFormat("key_ingame_level_panel", {std::int64_t{12}});
        EXPECT_NE(level.find("12"), std::string::npos) << row.LocalizationFile << ": " << level;
        // rfind from position 0 matches only at the start, so any result but 0 means the key was
        // found.
        EXPECT_NE(LocalizationManager::GetLoca("key_no_internet_panel").rfind("key_not_found", 0), 0u);
        EXPECT_NE(LocalizationManager::GetLoca("key_no_internet_panel_no_ads").rfind("key_not_found", 0), 0u);
        // front() is evaluated only on failure, when the list has an entry.
        EXPECT_TRUE(log.Errors().empty()) << row.LocalizationFile << ": " << log.Errors().front();
    }

    auto plan = PushNotifiesSet::FromJson(*files.LoadText(PushNotifiesSet::RESOURCE));
    ASSERT_TRUE(plan.has_value());
    EXPECT_FALSE(plan->DayLists[0].empty());
}

}  // namespace
}  // namespace vellmoor::content
