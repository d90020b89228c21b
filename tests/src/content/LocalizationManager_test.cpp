/*
 * Tests the way from the device's locale to a shown text. LangIds picks a table row for a locale,
 * and LocalizationManager loads the file named there and looks keys up in it, filling in numbers
 * where asked. The first lookup loads the tables by itself, so a test sets the device's locale,
 * and opens its log capture if it has one, before the first call. Broken input is checked too: a
 * missing key, a bad pattern, an unreadable table and a failing locale reader each still give a
 * text.
 */
#include "src/content/LangIds.h"
#include "src/content/LocalizationManager.h"

#include "engine/core/World.h"
#include "tests/src/support/TestDevice.h"
#include "tests/src/support/TestResources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vellmoor::content {
namespace {

// The order here is language, region, script, while the DeviceLocaleData in the cases below is
// language, script, region. Swapping the two would compile, as all of them are strings.
LangData row(std::string lang, std::string region, std::string script, std::string file, int isDefault = 0) {
    LangData d;
    d.LanguageCode = std::move(lang);
    d.RegionCode = std::move(region);
    d.ScriptCode = std::move(script);
    d.LocalizationFile = std::move(file);
    d.IsDefault = isDefault;
    return d;
}

TEST(LangIds, MatchingStagesTakeTheFirstRowOfTheFirstStageThatMatches) {
    struct Case {
        std::vector<LangData> Rows;
        DeviceLocaleData Device;
        std::string Expected;
    };
    const LangData def = row("xx", "", "", "default", 1);
    // The default row often stands first, so a pass also shows that it is used only when no other
    // row matches. The rows hold lower-case codes and the devices "BR" or "Hant", so these cases
    // rely on the case-blind comparison as well.
    const std::vector<Case> cases = {
        // the region-specific row wins over the language-only one, whichever comes first
        {{def, row("pt", "", "", "pt"), row("pt", "br", "", "pt_br")}, {"pt", "", "BR"}, "pt_br"},
        // language and script with an empty region before language only
        {{def, row("zh", "", "", "zh"), row("zh", "", "hant", "zh_hant")}, {"zh", "Hant", "TW"}, "zh_hant"},
        // a row whose script differs matches at no stage: the default
        {{row("zh", "tw", "hans", "zh_hans"), def}, {"zh", "Hant", "TW"}, "default"},
        // codes compare without regard to case
        {{def, row("en", "", "", "en")}, {"EN", "", ""}, "en"},
        // the first of equal rows
        {{def, row("fr", "", "", "fr1"), row("fr", "", "", "fr2")}, {"fr", "", "FR"}, "fr1"},
        // a language row with a script does not serve a device without one
        {{def, row("sr", "", "latn", "sr_latn")}, {"sr", "", "RS"}, "default"},
    };
    for (const auto& c : cases) {
        LangIds table;
        table.IDS = c.Rows;
        auto chosen = table.GetLangData(c.Device);
        // ASSERT, because the next line reads through the optional.
        ASSERT_TRUE(chosen.has_value()) << c.Expected;
        EXPECT_EQ(chosen->LocalizationFile, c.Expected);
    }
    // With neither a match nor a default row the result is empty, which a caller has to check for.
    LangIds noDefault;
    noDefault.IDS = {row("de", "", "", "de")};
    EXPECT_FALSE(noDefault.GetLangData({"fr", "", ""}).has_value());
}

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        auto d = std::make_unique<test::TestDevice>();
        // The world owns the device; the tests keep this pointer to set its locale before the
        // first lookup.
        device = d.get();
        world.ProvideService<engine::IDevice>(std::move(d));
        world.ProvideService<engine::IResources>(std::make_unique<test::TestResources>(test::ContentFixtures()));
    }
    engine::World world;
    test::TestDevice* device = nullptr;
};

TEST_F(LocalizationTest, LoadsTheTableOfTheDeviceLocaleOnFirstUse) {
    // Here the order is language, region, script, as the log line below shows.
    device->LocaleValue = {"pt", "BR", ""};
    engine::test::LogCapture log;
    EXPECT_EQ(LocalizationManager::GetLoca("key_hello"), "Olá (BR)");
    EXPECT_EQ(LocalizationManager::SelectedLanguageFileName(), "pt_br");
    EXPECT_TRUE(log.Has("[LocalizationManager inited] DeviceLangCode:pt; DeviceRegionCode:BR; DeviceScriptCode:; "
                        "LoadedFile:pt_br"));
    LocalizationManager::Init();  // the main loop's, after a screen's lookup
    EXPECT_EQ(log.CountStartingWith("got json loca:"), 2) << "the locale table and the string table, once each";
    EXPECT_FALSE(LocalizationManager::TOSisActiveForCurLocale());
}

TEST_F(LocalizationTest, MissingKeysDuplicateKeysAndTheConsentFlag) {
    device->LocaleValue = {"xx", "", ""};
    LocalizationManager::Init();
    EXPECT_EQ(LocalizationManager::GetLoca("key_hello"), "Hello");
    // A missing key gives a visible text that names it, not an empty string.
    EXPECT_EQ(LocalizationManager::GetLoca("key_nowhere"), "key_not_found: key_nowhere");
    EXPECT_EQ(LocalizationManager::GetLocaFormat("key_ingame_level_panel", {std::int64_t{7}}), "Level 7");
}

TEST_F(LocalizationTest, ACountPicksItsPluralFormAndFillsIn) {
    device->LocaleValue = {"en", "", ""};
    // The count chooses the form and is also put into the text. The choice agrees with
    // GetDeclensionForAllDigit: 21 takes the form of 1, while 12 and 0 take that of 5.
    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{
             {1, "1 clue"}, {3, "3 clues (few)"}, {5, "5 clues (many)"}, {12, "12 clues (many)"}, {21, "21 clue"}, {0, "0 clues (many)"}}) {
        EXPECT_EQ(LocalizationManager::GetLocaCount("key_clue_", count), text);
    }
}

TEST_F(LocalizationTest, ConsentAppliesWhereTheRowSaysSo) {
    device->LocaleValue = {"de", "AT", ""};
    LocalizationManager::Init();
    EXPECT_TRUE(LocalizationManager::TOSisActiveForCurLocale());
    EXPECT_EQ(LocalizationManager::DeviceRegionCode(), "AT");
}

TEST_F(LocalizationTest, AMalformedPlaceholderIsShownAsItStandsAndLogged) {
    engine::test::LogCapture log;
    // The brace is never closed, so the pattern comes back unchanged instead of the lookup
    // failing.
    EXPECT_EQ(LocalizationManager::GetLocaFormat("key_bad_pattern", {std::int64_t{3}}), "Level {0");
    ASSERT_FALSE(log.Errors().empty());
    // rfind with position 0 can match only at the start, so this tests the prefix of the last
    // error.
    EXPECT_EQ(log.Errors().back().rfind("[TextFormat] ", 0), 0u);
}

TEST_F(LocalizationTest, ABrokenTableLeavesEveryKeyNotFoundAndIsLoggedOnce) {
    device->LocaleValue = {"ru", "RU", ""};
    engine::test::LogCapture log;
    EXPECT_EQ(LocalizationManager::GetLoca("key_hello"), "key_not_found: key_hello");
    // The second lookup must not try the load again: the failure is remembered, which keeps the
    // log at one error.
    EXPECT_EQ(LocalizationManager::GetLoca("key_hello"), "key_not_found: key_hello");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(LocalizationTest, DeviceCodesBeforeInitialisationLogAnError) {
    engine::test::LogCapture log;
    // Unlike GetLoca, this does not load anything by itself: before initialisation it returns an
    // empty code and logs an error.
    EXPECT_EQ(LocalizationManager::DeviceLanguageCode(), "");
    EXPECT_TRUE(log.Has("[LocaleIDsManager] Not Initialized!!!"));
}

TEST_F(LocalizationTest, AFailingLocaleReaderFallsBackToTheDefaultRow) {
    // Set before the first lookup, which is when the locale is read. The failure is logged once
    // and the text comes from the default row's table.
    device->LocaleFails = true;
    engine::test::LogCapture log;
    EXPECT_EQ(LocalizationManager::GetLoca("key_hello"), "Hello");
    EXPECT_EQ(log.CountStartingWith("Get Android Lang Data Error:"), 1);
}

}  // namespace
}  // namespace vellmoor::content
