// The attribution service's client: start-up with the developer key, in-app events with text
// values, the device id it assigns, and its conversion callbacks (delivered on the thread that
// called StartSDK).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vellmoor::sdk {

struct AttributionListener final {
    std::function<void(const std::string& payload)> OnConversionDataSuccess;
    std::function<void(const std::string& error)> OnConversionDataFail;
    std::function<void(const std::string& payload)> OnAppOpenAttribution;
    std::function<void(const std::string& error)> OnAppOpenAttributionFailure;
};

class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;
    virtual void SetIsDebug(bool debug) = 0;
    /// devKey is a build setting; it is never recorded.
    virtual void InitSDK(std::string_view devKey, std::string_view appId, AttributionListener listener) = 0;
    virtual void StartSDK() = 0;
    virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
    virtual std::string DeviceId() const = 0;
};

}  // namespace vellmoor::sdk
