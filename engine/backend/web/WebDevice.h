// The device as the browser shows it: the locale of navigator.language, the canvas's size in
// device pixels with the density that its pixel ratio gives (a ratio of 1 is 96 dpi, as CSS
// counts), vibration through navigator.vibrate where the browser has it, the persistent folder
// with a device id kept in it, and addresses opened in a new tab under the same rules as on the
// desktop (https, an allowed host).
#pragma once

#include "engine/device/Device.h"

#include <string>
#include <vector>

namespace engine {

class WebDevice final : public IDevice {
public:
    /// Density of one CSS pixel.
    static constexpr float CSS_DPI = 96.0f;

    WebDevice(std::filesystem::path dataFolder, std::string appIdentifier, std::vector<std::string> allowedUrlHosts);

    DeviceLocale Locale() const override { return mLocale; }
    ScreenInfo Screen() const override { return mScreen; }
    void SetScreen(ScreenInfo screen) { mScreen = screen; }
    void Vibrate(int milliseconds) override;
    std::string AppVersion() const override;
    std::string AppIdentifier() const override { return mAppIdentifier; }
    std::string DeviceId() const override { return mDeviceId; }
    std::filesystem::path DataFolder() const override { return mDataFolder; }
    bool OpenUrl(const std::string& url) override;

    /// A BCP 47 tag as the browser gives it ("de-DE", "sr-Latn-RS", "en").
    static DeviceLocale ParseLanguageTag(const std::string& tag);

private:
    std::filesystem::path mDataFolder;
    std::string mAppIdentifier;
    std::vector<std::string> mAllowedUrlHosts;
    DeviceLocale mLocale;
    ScreenInfo mScreen;
    std::string mDeviceId;
};

}  // namespace engine
