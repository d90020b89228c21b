// The device the play harness runs on: locale and screen as the script set them, the run's data
// folder, and nothing that leaves the process (vibration and opened addresses are only logged).
#pragma once

#include "engine/device/Device.h"

namespace engine {

class SimDevice final : public IDevice {
public:
    SimDevice(DeviceLocale locale, ScreenInfo screen, std::filesystem::path dataFolder)
        : mLocale(std::move(locale)), mScreen(screen), mDataFolder(std::move(dataFolder)) {}

    DeviceLocale Locale() const override { return mLocale; }
    ScreenInfo Screen() const override { return mScreen; }
    void Vibrate(int milliseconds) override;
    std::string AppVersion() const override;
    std::string AppIdentifier() const override { return "com.vellmoor.game"; }
    std::string DeviceId() const override { return "sim-device"; }
    std::filesystem::path DataFolder() const override { return mDataFolder; }
    bool OpenUrl(const std::string& url) override;

private:
    DeviceLocale mLocale;
    ScreenInfo mScreen;
    std::filesystem::path mDataFolder;
};

}  // namespace engine
