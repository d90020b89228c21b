// What the game asks of the device: locale, screen, vibration, identity, the data folder and
// the browser. The desktop implementation answers from the environment; tests script it.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct DeviceLocale final {
    std::string Language;  // ISO 639-1, lower case ("en")
    std::string Region;    // ISO 3166-1 alpha-2, upper case ("US"); may be empty
    std::string Script;    // ISO 15924 ("Latn"); may be empty
};

struct ScreenInfo final {
    int Width = 1280;
    int Height = 720;
    float Dpi = 160.0f;
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual DeviceLocale Locale() const = 0;
    virtual ScreenInfo Screen() const = 0;
    /// Vibrates for a number of milliseconds (a logged no-op where there is no motor).
    virtual void Vibrate(int milliseconds) = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppIdentifier() const = 0;
    /// A stable identifier of this installation.
    virtual std::string DeviceId() const = 0;
    /// The persistent data folder (created if missing).
    virtual std::filesystem::path DataFolder() const = 0;
    /// Opens an https address of a configured host in the browser; false (and a logged line)
    /// for anything else.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
