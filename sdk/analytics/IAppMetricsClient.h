// The app-metrics service's client: activation with its settings, events, revenue, the event
// buffer and the session.
#pragma once

#include "sdk/analytics/Properties.h"

#include <string>
#include <string_view>

namespace vellmoor::sdk {

struct AppMetricsConfig final {
    /// A build setting; never recorded.
    std::string ApiKey;
    int SessionTimeoutSeconds = 10;
    bool Logs = false;
    bool LocationTracking = false;
    bool StatisticsSending = true;
    bool CrashReporting = false;
    /// Whether the first activation counts as an update of an existing installation.
    bool FirstActivationAsUpdate = false;
};

class IAppMetricsClient {
public:
    virtual ~IAppMetricsClient() = default;
    virtual void Activate(const AppMetricsConfig& config) = 0;
    virtual bool IsActivated() const = 0;
    virtual void ReportEvent(std::string_view name, const Properties& properties) = 0;
    virtual void ReportRevenue(double price, std::string_view currency) = 0;
    /// Sends the buffered events at once.
    virtual void SendEventsBuffer() = 0;
    virtual void ResumeSession() = 0;
    virtual void PauseSession() = 0;
};

}  // namespace vellmoor::sdk
