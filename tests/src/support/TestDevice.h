// A device whose answers a test sets: the application version, the locale (which can be made to
// fail, as a locale service can), the screen and the data folder.
#pragma once

#include "engine/device/Device.h"

#include <stdexcept>
#include <string>

namespace vellmoor::test {

class TestDevice final : public engine::IDevice {
public:
    engine::DeviceLocale LocaleValue{"en", "US", ""};
    engine::ScreenInfo ScreenValue;
    bool LocaleFails = false;
    std::string Version = "1.0.0";
    std::filesystem::path DataFolderValue = std::filesystem::temp_directory_path();

    engine::DeviceLocale Locale() const override {
        if (LocaleFails) throw std::runtime_error("locale service down");
        return LocaleValue;
    }
    engine::ScreenInfo Screen() const override { return ScreenValue; }
    void Vibrate(int) override {}
    std::string AppVersion() const override { return Version; }
    std::string AppIdentifier() const override { return "com.example.vellmoor"; }
    std::string DeviceId() const override { return "test-device"; }
    std::filesystem::path DataFolder() const override { return DataFolderValue; }
    bool OpenUrl(const std::string&) override { return false; }
};

}  // namespace vellmoor::test
