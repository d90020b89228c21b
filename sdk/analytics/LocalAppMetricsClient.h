// The local stand-in for the app-metrics client: every call is recorded (see CallRecorder).
#pragma once

#include "sdk/analytics/CallRecorder.h"
#include "sdk/analytics/IAppMetricsClient.h"

namespace vellmoor::sdk {

// Holds no events itself; they go straight to the recorder, and activation is a flag that stays
// set once raised.
class LocalAppMetricsClient final : public IAppMetricsClient {
public:
    // Takes ownership of the writer; with null, records reach subscribers only.
    explicit LocalAppMetricsClient(std::unique_ptr<RecordWriter> writer = nullptr) : mRecorder(std::move(writer)) {}

    void Activate(const AppMetricsConfig& config) override;
    bool IsActivated() const override { return mActivated; }
    void ReportEvent(std::string_view name, const Properties& properties) override;
    void ReportRevenue(double price, std::string_view currency) override;
    void SendEventsBuffer() override;
    void ResumeSession() override;
    void PauseSession() override;

    // The reference is valid for as long as this client exists.
    CallRecorder& Recorder() { return mRecorder; }

private:
    CallRecorder mRecorder;
    bool mActivated = false;
};

}  // namespace vellmoor::sdk
