// The app-events service's client. Init reports completion through its callback (which may come
// later, on the main thread); the hide callback tells the game that the service covers it
// (false) or shows it again (true).
#pragma once

#include "sdk/analytics/Properties.h"

#include <functional>
#include <optional>
#include <string_view>

namespace vellmoor::sdk {

class IAppEventsClient {
public:
    virtual ~IAppEventsClient() = default;
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Properties& parameters) = 0;
};

}  // namespace vellmoor::sdk
