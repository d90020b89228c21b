// A device whose answers a test sets: only the application version matters to the game state.
#pragma once

#include "engine/device/Device.h"

#include <string>

namespace vellmoor::test {

class TestDevice final : public engine::IDevice {
public:
    std::string Version = "1.0.0";

    engine::DeviceLocale Locale() const override { return {"en", "US", ""}; }
    engine::ScreenInfo Screen() const override { return {}; }
    void Vibrate(int /*milliseconds*/) override {}
    std::string AppVersion() const override { return Version; }
    std::string AppIdentifier() const override { return "com.example.vellmoor"; }
    std::string DeviceId() const override { return "test-device"; }
    std::filesystem::path DataFolder() const override { return std::filesystem::temp_directory_path(); }
    bool OpenUrl(const std::string& /*url*/) override { return false; }
};

}  // namespace vellmoor::test
