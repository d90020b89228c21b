/*
 * Checks how a desktop device answers from its surroundings: the locale and data folder come from
 * environment variables, the device id from a file in that folder, and web pages go to an external
 * opener program. The parsing and deciding steps are static functions tested on plain values,
 * while the rest builds devices on temporary folders. Tests that touch the environment do so
 * through a guard, since the variables are shared by the whole process.
 */
#include "engine/device/DesktopDevice.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

namespace engine {
namespace {

// Sets (or clears) environment variables for one test and puts the old values back.
class EnvironmentGuard final {
public:
    // Records the value before each change, also when the same name is set again, so a name can
    // have several entries.
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        // The old value is copied into a string because a later setenv or unsetenv may invalidate
        // the pointer from getenv. An unset variable is kept apart from an empty one.
        mSaved.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // Goes backwards so that the oldest value is written last. LC_ALL set to nothing, then "",
    // then "sr_RS@latin" has saved the outside value, unset and ""; undoing them in reverse ends
    // at the outside value.
    ~EnvironmentGuard() {
        for (auto it = mSaved.rbegin(); it != mSaved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

// The options of an application whose data folder is named "app".
DesktopDeviceOptions named() {
    DesktopDeviceOptions options;
    options.DataFolderName = "app";
    return options;
}

// Puts the data folder at an exact path, so no environment variable has a say in it.
DesktopDeviceOptions optionsIn(const std::filesystem::path& folder) {
    DesktopDeviceOptions options;
    options.DataFolder = folder;
    return options;
}

TEST(DesktopDeviceTest, ParsesPosixLocaleNames) {
    struct Case {
        const char* Name;
        DeviceLocale Expected;
    };
    // The codeset after the dot is dropped and the modifier after "@" picks the script. Letter
    // case is evened out, so "EN_us" gives "en" and "US". A name that doesn't fit the pattern
    // falls back as a whole: "de_DEU" gives plain "en", not "de" without a region.
    const std::vector<Case> cases = {
        {"de_DE.UTF-8", {"de", "DE", ""}}, {"sr_RS@latin", {"sr", "RS", "Latn"}},
        {"sr_RS.UTF-8@cyrillic", {"sr", "RS", "Cyrl"}}, {"pt_BR", {"pt", "BR", ""}},
        {"fil_PH.UTF-8", {"fil", "PH", ""}}, {"EN_us", {"en", "US", ""}},
        {"fr", {"fr", "", ""}}, {"C", {"en", "", ""}}, {"C.UTF-8", {"en", "", ""}},
        {"POSIX", {"en", "", ""}}, {"", {"en", "", ""}}, {"../../x", {"en", "", ""}},
        {"de_DEU", {"en", "", ""}},
    };
    for (const auto& c : cases) {
        const DeviceLocale got = DesktopDevice::ParseLocale(c.Name);
        EXPECT_EQ(got.Language, c.Expected.Language) << c.Name;
        EXPECT_EQ(got.Region, c.Expected.Region) << c.Name;
        EXPECT_EQ(got.Script, c.Expected.Script) << c.Name;
    }
}

TEST(DesktopDeviceTest, LocaleVariablesTakeTurnsInPosixOrder) {
    EnvironmentGuard env;
    // Both are cleared first, or values from the machine running the test would outrank LANG.
    env.Set("LC_ALL", std::nullopt);
    env.Set("LC_MESSAGES", std::nullopt);
    env.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(DesktopDevice::LocaleFromEnvironment().Language, "de");
    env.Set("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(DesktopDevice::LocaleFromEnvironment().Language, "fr");
    // An empty LC_ALL counts as unset, so LC_MESSAGES still decides.
    env.Set("LC_ALL", "");
    EXPECT_EQ(DesktopDevice::LocaleFromEnvironment().Language, "fr");
    env.Set("LC_ALL", "sr_RS@latin");
    EXPECT_EQ(DesktopDevice::LocaleFromEnvironment().Script, "Latn");
}

TEST(DesktopDeviceTest, DataFolderIsExplicitElseXdgElseHome) {
    EnvironmentGuard env;
    env.Set("HOME", "/home/player");
    env.Set("XDG_DATA_HOME", "/data/xdg");
    // An explicit folder is taken as it is, without "app" appended.
    EXPECT_EQ(DesktopDevice::ResolveDataFolder("/tmp/explicit", "app"), "/tmp/explicit");
    EXPECT_EQ(DesktopDevice::ResolveDataFolder({}, "app"), "/data/xdg/app");
    // A relative XDG_DATA_HOME is passed over just like a missing one, and the path is built from
    // HOME.
    env.Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DesktopDevice::ResolveDataFolder({}, "app"), "/home/player/.local/share/app");
    env.Set("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DesktopDevice::ResolveDataFolder({}, "app"), "/home/player/.local/share/app");
}

TEST(DesktopDeviceTest, CreatesTheDataFolderAndKeepsOneDeviceId) {
    test::TempDir dir;
    EnvironmentGuard env;
    // Leads the device with the folder name "app" into the temporary folder instead of the user's
    // real data.
    env.Set("XDG_DATA_HOME", dir.Path().string());
    std::string id;
    {
        DesktopDevice device(named());
        EXPECT_EQ(device.DataFolder(), dir / "app");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "app"));
        id = device.DeviceId();
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    }
    // A second device on the same folder reads the stored id back, while a device on another
    // folder makes its own.
    EXPECT_EQ(DesktopDevice(named()).DeviceId(), id);
    EXPECT_NE(DesktopDevice(optionsIn(dir / "other")).DeviceId(), id);

    // Contents that don't look like an id are replaced. The last check below shows that the new id
    // was also written to the file, otherwise each start would make another one.
    dir.Write("app/device_id", "garbage");
    const std::string replaced = DesktopDevice(named()).DeviceId();
    EXPECT_NE(replaced, id);
    EXPECT_EQ(DesktopDevice(named()).DeviceId(), replaced);
}

TEST(DesktopDeviceTest, AnswersVersionIdentifierAndScreenAndLogsVibration) {
    test::TempDir dir;
    DesktopDeviceOptions options = optionsIn(dir.Path());
    options.AppIdentifier = "org.example.app";
    DesktopDevice device(options);
    // Only the shape of three numbers is checked, so the test survives a change of version.
    EXPECT_TRUE(std::regex_match(device.AppVersion(), std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << device.AppVersion();
    EXPECT_EQ(device.AppIdentifier(), "org.example.app");
    device.SetScreen({1920, 1080, 96.0f});
    EXPECT_EQ(device.Screen().Width, 1920);
    EXPECT_EQ(device.Screen().Dpi, 96.0f);
    test::LogCapture log;
    device.Vibrate(40);
    EXPECT_TRUE(log.Contains("[Device] Vibrate 40 ms"));
}

TEST(DesktopDeviceTest, OpensOnlyHttpsAddressesOfAllowedHosts) {
    // Capitals appear both in this list and in one of the addresses below, so the host comparison
    // has to ignore case on both sides.
    const std::vector<std::string> hosts = {"vellmoor.example", "Content.Vellmoor.Example"};
    EXPECT_EQ(DesktopDevice::RefusalOf("https://vellmoor.example/vellmoor/privacy_vellmoor.html", hosts), "");
    EXPECT_EQ(DesktopDevice::RefusalOf("https://CONTENT.vellmoor.example/x", hosts), "");
    // These cover a wrong scheme, a foreign host, an allowed name that is merely the start of a
    // longer host, an allowed name placed before "@" where it is user info, and addresses lacking
    // a scheme or a host.
    for (const char* url : {"http://vellmoor.example/", "https://evil.example/", "https://vellmoor.example.evil.example/",
                            "https://vellmoor.example@evil.example/", "file:///etc/passwd", "javascript:alert(1)",
                            "vellmoor.example", "", "https://"}) {
        EXPECT_NE(DesktopDevice::RefusalOf(url, hosts), "") << url;
    }
    test::TempDir dir;
    // Counts how often the device asks for its hosts.
    int asked = 0;
    DesktopDevice device({.DataFolder = dir.Path(),
                          .AllowedUrlHosts = [&] {
                              ++asked;
                              return hosts;
                          },
                          .UrlOpener = "/nonexistent"});
    EXPECT_EQ(asked, 0) << "the hosts are read from the settings only when a page is first opened";
    test::LogCapture log;
    EXPECT_FALSE(device.OpenUrl("https://evil.example/"));
    EXPECT_TRUE(log.Contains("[Device] Refused to open https://evil.example/"));
    EXPECT_FALSE(device.OpenUrl("https://vellmoor.example.evil.example/"));
    // Two attempts led to one question, so the list is kept after the first use.
    EXPECT_EQ(asked, 1);
}

TEST(DesktopDeviceTest, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    test::TempDir dir;
    // The script stands in for a browser: it writes its argument count and first argument to a
    // file named after itself with ".out" added.
    const auto opener = dir.Write("opener", "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > \"$0.out\"\n");
    chmod(opener.c_str(), 0755);
    DesktopDevice device({.DataFolder = dir.Path(),
                          .AllowedUrlHosts = [] { return std::vector<std::string>{"vellmoor.example"}; },
                          .UrlOpener = opener.string()});
    // A shell that expanded this address would run touch and create "pwned"; the semicolon and
    // backticks would also split or change it.
    const std::string url = "https://vellmoor.example/p.html?a=$(touch${IFS}" + (dir / "pwned").string() + ")&b=`id`;c";
    ASSERT_TRUE(device.OpenUrl(url));
    const auto out = dir / "opener.out";
    // The opener is a separate process that may still be running when OpenUrl returns, so this
    // polls for up to 500 × 10 ms, or 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The redirection creates the file before printf fills it, so its existence alone doesn't mean
    // the line is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

}  // namespace
}  // namespace engine
