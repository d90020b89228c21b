// The product-analytics service's client: events, user properties and revenue for one user.
// Calls before Initialize are accepted and recorded like any other.
#pragma once

#include "sdk/analytics/Properties.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vellmoor::sdk {

class IProductAnalyticsClient {
public:
    virtual ~IProductAnalyticsClient() = default;
    virtual void SetLogging(bool enabled) = 0;
    /// apiKey is a build setting; it is never recorded.
    virtual void Initialize(std::string_view apiKey, std::string_view userId) = 0;
    virtual bool IsInitialized() const = 0;
    /// The current session's id (milliseconds since the Unix epoch at its start); -1 before
    /// Initialize.
    virtual std::int64_t SessionId() const = 0;
    virtual void LogEvent(std::string_view name, const Properties& properties) = 0;
    virtual void SetUserProperties(const Properties& properties) = 0;
    virtual void AddUserProperty(std::string_view name, std::int64_t by) = 0;
    virtual void SetOnceUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogRevenue(std::string_view productId, int quantity, double price) = 0;
};

}  // namespace vellmoor::sdk
