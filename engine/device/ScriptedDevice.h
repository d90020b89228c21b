// A device for tests: every answer is a field the test sets; vibrations and opened URLs are
// recorded. OpenUrl answers OpenUrlResult without checking the address.
#pragma once

#include "engine/device/Device.h"

#include <vector>

namespace engine {

class ScriptedDevice final : public IDevice {
public:
    DeviceLocale Locale() const override { return LocaleValue; }
    ScreenInfo Screen() const override { return ScreenValue; }
    void Vibrate(int milliseconds) override { Vibrations.push_back(milliseconds); }
    std::string AppVersion() const override { return Version; }
    std::string AppIdentifier() const override { return Identifier; }
    std::string DeviceId() const override { return Id; }
    std::filesystem::path DataFolder() const override { return Folder; }
    bool OpenUrl(const std::string& url) override {
        OpenedUrls.push_back(url);
        return OpenUrlResult;
    }

    DeviceLocale LocaleValue{"en", "US", ""};
    ScreenInfo ScreenValue;
    std::string Version = "0.0.0-test";
    std::string Identifier = "org.example.test";
    std::string Id = "0123456789abcdef0123456789abcdef";
    std::filesystem::path Folder;
    bool OpenUrlResult = true;
    std::vector<int> Vibrations;
    std::vector<std::string> OpenedUrls;
};

}  // namespace engine
