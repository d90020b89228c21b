#include "sdk/analytics/LocalAppMetricsClient.h"

#include <nlohmann/json.hpp>

namespace vellmoor::sdk {

void LocalAppMetricsClient::Activate(const AppMetricsConfig& config) {
    mActivated = true;
    mRecorder.Record("Activate", {{"has_api_key", !config.ApiKey.empty()},
                                  {"session_timeout", config.SessionTimeoutSeconds},
                                  {"logs", config.Logs},
                                  {"location_tracking", config.LocationTracking},
                                  {"statistics_sending", config.StatisticsSending},
                                  {"crash_reporting", config.CrashReporting},
                                  {"first_activation_as_update", config.FirstActivationAsUpdate}});
}

void LocalAppMetricsClient::ReportEvent(std::string_view name, const Properties& properties) {
    mRecorder.Record("ReportEvent", {{"name", name}, {"properties", CallRecorder::ToJson(properties)}});
}

void LocalAppMetricsClient::ReportRevenue(double price, std::string_view currency) {
    mRecorder.Record("ReportRevenue", {{"price", price}, {"currency", currency}});
}

void LocalAppMetricsClient::SendEventsBuffer() { mRecorder.Record("SendEventsBuffer", nullptr); }
void LocalAppMetricsClient::ResumeSession() { mRecorder.Record("ResumeSession", nullptr); }
void LocalAppMetricsClient::PauseSession() { mRecorder.Record("PauseSession", nullptr); }

}  // namespace vellmoor::sdk
