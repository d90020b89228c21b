/*
 * Writes each app-metrics call as a record and returns; activation is the one piece of state it
 * changes. The other calls do not check it, so they are recorded before Activate as well.
 */
#include "sdk/analytics/LocalAppMetricsClient.h"

namespace vellmoor::sdk {

void LocalAppMetricsClient::Activate(const AppMetricsConfig& config) {
    mActivated = true;
    // Only the presence of the key is recorded. The timeout is widened explicitly because the
    // field variant holds a 64-bit integer and has no int alternative.
    mRecorder.Record("Activate", {{"has_api_key", !config.ApiKey.empty()},
                                  {"session_timeout", std::int64_t{config.SessionTimeoutSeconds}},
                                  {"logs", config.Logs},
                                  {"location_tracking", config.LocationTracking},
                                  {"statistics_sending", config.StatisticsSending},
                                  {"crash_reporting", config.CrashReporting},
                                  {"first_activation_as_update", config.FirstActivationAsUpdate}});
}

void LocalAppMetricsClient::ReportEvent(std::string_view name, const Properties& properties) {
    mRecorder.Record("ReportEvent", {{"name", name}, {"properties", &properties}});
}

void LocalAppMetricsClient::ReportRevenue(double price, std::string_view currency) {
    mRecorder.Record("ReportRevenue", {{"price", price}, {"currency", currency}});
}

// Nothing is buffered in this class, so this leaves a record and flushes nothing.
void LocalAppMetricsClient::SendEventsBuffer() { mRecorder.Record("SendEventsBuffer"); }
void LocalAppMetricsClient::ResumeSession() { mRecorder.Record("ResumeSession"); }
void LocalAppMetricsClient::PauseSession() { mRecorder.Record("PauseSession"); }

}  // namespace vellmoor::sdk
