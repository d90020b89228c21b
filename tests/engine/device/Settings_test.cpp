/*
 * Checks how settings are layered and guarded: built-in defaults are overlaid by a file in the
 * data folder and then by KEY=value overrides from the command line. An application adds its own
 * definitions to the engine's, and only defined keys can be set. Bad pieces are dropped one at a
 * time, and secret values must stay out of both the dump and the log.
 */
#include "engine/device/Settings.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One recognisable value for all secret settings, so a single search of the dump or the log finds
// a leak from any of them.
constexpr const char* SECRET = "5ec2e75ec2e75ec2e75ec2e75ec2e7ff";

// An application's settings, as it declares them at start.
const std::vector<SettingDefinition> APP = {
    {"PRIVACY_HOST", "https://app.example/", false, true},
    {"CONTENT_HOST", "https://content.app.example/", false, true},
    {"AD_PLACEMENT_BANNER", "b0000000000003", false},
    {"AD_APP_KEY", "00000000000000000000000000000000", true},
    {"PRODUCT_ANALYTICS_KEY", "00000000000000000000000000000000", true},
};

TEST(SettingsTest, DefaultsThenTheFileThenTheCommandLine) {
    test::TempDir dir;
    EXPECT_EQ(Settings().Get(Settings::PROBE_URL), "https://example.com/");
    dir.Write(Settings::FILE_NAME, R"({"PROBE_URL": "https://probe.file.example/", "CONTENT_HOST": "https://cdn.file.example/"})");
    // The override is split at its first "=", so the value keeps its own "?a=b". The same key is
    // also in the file, which shows that the command line wins.
    const Settings settings = Settings::Load(dir.Path(), {"CONTENT_HOST=https://cdn.cli.example/?a=b"}, APP);
    EXPECT_EQ(settings.Get(Settings::PROBE_URL), "https://probe.file.example/");
    EXPECT_EQ(settings.Get("CONTENT_HOST"), "https://cdn.cli.example/?a=b");
    EXPECT_EQ(settings.Get("AD_PLACEMENT_BANNER"), "b0000000000003");
    EXPECT_EQ(settings.Get("NO_SUCH_SETTING"), "");
    EXPECT_EQ(Settings::Load(dir / "missing", {}).Get(Settings::PROBE_URL), "https://example.com/");
    // Addresses are cut down to their hosts, in the order of the definitions. The first comes from
    // a default and the second from the override; the probe address is a setting too but isn't
    // listed.
    EXPECT_EQ(settings.BrowserHosts(), (std::vector<std::string>{"app.example", "cdn.cli.example"}));
}

TEST(SettingsTest, TheApplicationsSettingsJoinTheEnginesOwn) {
    const Settings engineOnly;
    EXPECT_TRUE(engineOnly.IsKnown(Settings::PROBE_URL));
    EXPECT_FALSE(engineOnly.IsKnown("CONTENT_HOST"));
    EXPECT_TRUE(engineOnly.BrowserHosts().empty());
    Settings withApp(APP);
    // The engine's definitions come first and the application's follow, with none dropped or
    // merged.
    EXPECT_EQ(withApp.All().size(), Settings::Definitions().size() + APP.size());
    EXPECT_EQ(withApp.All().front().Key, Settings::Definitions().front().Key);
    EXPECT_TRUE(withApp.IsKnown("CONTENT_HOST"));
    EXPECT_TRUE(withApp.IsSecret("AD_APP_KEY"));
    EXPECT_FALSE(withApp.IsSecret(Settings::PROBE_URL));
    EXPECT_TRUE(withApp.Set("AD_APP_KEY", "k"));
}

TEST(SettingsTest, BadInputIsRefusedPieceByPiece) {
    test::TempDir dir;
    test::LogCapture log;
    Settings settings(APP);
    // An override needs a "=" and a known, non-empty key. An empty value is fine and replaces the
    // default, as the PROBE_URL line shows.
    EXPECT_FALSE(settings.ApplyOverride("PROBE_URL"));
    EXPECT_FALSE(settings.ApplyOverride("=x"));
    EXPECT_FALSE(settings.ApplyOverride("UNKNOWN=1"));
    EXPECT_TRUE(settings.ApplyOverride("PROBE_URL="));
    EXPECT_EQ(settings.Get(Settings::PROBE_URL), "");

    // Broken JSON, or valid JSON whose top level isn't an object, refuses the file as a whole.
    for (const char* text : {"not json", "[1, 2]", "\"text\"", "{\"PROBE_URL\": "}) {
        dir.Write(Settings::FILE_NAME, text);
        EXPECT_FALSE(settings.ApplyFile(dir / Settings::FILE_NAME)) << text;
    }
    // In a proper object only the bad entries are skipped: the number and the unknown key go,
    // CONTENT_HOST is applied and the call still succeeds.
    dir.Write(Settings::FILE_NAME, R"({"PROBE_URL": 5, "UNKNOWN": "x", "CONTENT_HOST": "https://ok.example/"})");
    EXPECT_TRUE(settings.ApplyFile(dir / Settings::FILE_NAME));
    // Still empty from the override above, so the 5 was neither converted nor swapped for the
    // default.
    EXPECT_EQ(settings.Get(Settings::PROBE_URL), "");
    EXPECT_EQ(settings.Get("CONTENT_HOST"), "https://ok.example/");
    EXPECT_TRUE(log.Contains("[Settings]"));
}

TEST(SettingsTest, SecretsNeverReachTheLog) {
    test::TempDir dir;
    test::LogCapture log;
    dir.Write(Settings::FILE_NAME, std::string(R"({"PRODUCT_ANALYTICS_KEY": ")") + SECRET + R"(", "AD_APP_KEY": 7})");
    // Only the first override is valid. The bare value and the misspelled key are refused, and the
    // messages about them must not quote the text, as it may hold a secret.
    Settings settings = Settings::Load(dir.Path(), {std::string("AD_APP_KEY=") + SECRET, SECRET,
                                                    std::string("AD_APP_KEYS=") + SECRET},
                                       APP);
    EXPECT_EQ(settings.Get("AD_APP_KEY"), SECRET);
    EXPECT_EQ(settings.Get("PRODUCT_ANALYTICS_KEY"), SECRET);
    const std::string dump = settings.Dump();
    EXPECT_EQ(dump.find(SECRET), std::string::npos);
    EXPECT_NE(dump.find("AD_APP_KEY=<redacted>\n"), std::string::npos);
    EXPECT_NE(dump.find("PROBE_URL=https://example.com/\n"), std::string::npos);
    // Without this, a log that captured nothing would pass the next check.
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_FALSE(log.Contains(SECRET));
}

}  // namespace
}  // namespace engine
