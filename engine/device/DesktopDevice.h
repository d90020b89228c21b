// The device services on a desktop: locale from the environment, the screen the backend reports,
// vibration as a logged no-op, the build's version, a device id kept in the data folder, the XDG
// data folder, and the browser through xdg-open.
//
// OpenUrl opens only https addresses whose host is in the allow-list (exact, case-insensitive),
// by spawning the opener with an argument vector and never through a shell; anything else is
// refused with a log line.
#pragma once

#include "engine/device/Device.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct DesktopDeviceOptions final {
    /// The data folder given on the command line (--data-dir); empty for the XDG default.
    std::filesystem::path DataFolder;
    /// Below the XDG data folder when DataFolder is empty.
    std::string DataFolderName{};
    /// The identifier the operating system knows the application by.
    std::string AppIdentifier{};
    /// The hosts OpenUrl may open, asked for once, at the first OpenUrl: reading them from the
    /// build settings parses their URLs, which loads libcurl, and no page is opened at start.
    std::function<std::vector<std::string>()> AllowedUrlHosts;
    /// The program that opens a URL, looked up on PATH.
    std::string UrlOpener = "xdg-open";
};

class DesktopDevice final : public IDevice {
public:
    static constexpr const char* DEVICE_ID_FILE = "device_id";

    explicit DesktopDevice(DesktopDeviceOptions options = {});
    ~DesktopDevice() override;
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;

    DeviceLocale Locale() const override { return mLocale; }
    ScreenInfo Screen() const override { return mScreen; }
    /// The backend reports the window's size and the display's dpi.
    void SetScreen(ScreenInfo screen) { mScreen = screen; }
    void Vibrate(int milliseconds) override;
    std::string AppVersion() const override { return VersionOfBuild(); }
    std::string AppIdentifier() const override { return mOptions.AppIdentifier; }
    std::string DeviceId() const override { return mDeviceId; }
    std::filesystem::path DataFolder() const override { return mDataFolder; }
    bool OpenUrl(const std::string& url) override;

    /// The project version the build was made from.
    static std::string VersionOfBuild();
    /// A POSIX locale name ("de_DE.UTF-8", "sr_RS@latin", "C") as language, region and script;
    /// "C", "POSIX" and anything unreadable are English.
    static DeviceLocale ParseLocale(std::string_view name);
    /// The locale of LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty).
    static DeviceLocale LocaleFromEnvironment();
    /// The explicit folder, else $XDG_DATA_HOME/NAME (an absolute one), else
    /// ~/.local/share/NAME, NAME being the application's data folder name.
    static std::filesystem::path ResolveDataFolder(const std::filesystem::path& explicitFolder, const std::string& name);
    /// Why url may not be opened with these hosts allowed, or empty when it may.
    static std::string RefusalOf(const std::string& url, const std::vector<std::string>& allowedHosts);

private:
    std::string loadOrCreateDeviceId() const;
    void reapOpeners();
    const std::vector<std::string>& allowedUrlHosts();

    DesktopDeviceOptions mOptions;
    DeviceLocale mLocale;
    ScreenInfo mScreen;
    std::filesystem::path mDataFolder;
    std::string mDeviceId;
    std::vector<int> mOpeners;
    std::optional<std::vector<std::string>> mAllowedUrlHosts;
};

}  // namespace engine
