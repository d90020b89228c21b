// The local stand-in for the product-analytics client: every call is recorded (see
// CallRecorder); the session id is the World clock's time at Initialize.
#pragma once

#include "sdk/analytics/CallRecorder.h"
#include "sdk/analytics/IProductAnalyticsClient.h"

namespace vellmoor::sdk {

class LocalProductAnalyticsClient final : public IProductAnalyticsClient {
public:
    explicit LocalProductAnalyticsClient(std::unique_ptr<RecordWriter> writer = nullptr) : mRecorder(std::move(writer)) {}

    void SetLogging(bool enabled) override;
    void Initialize(std::string_view apiKey, std::string_view userId) override;
    bool IsInitialized() const override { return mInitialized; }
    std::int64_t SessionId() const override { return mSessionId; }
    void LogEvent(std::string_view name, const Properties& properties) override;
    void SetUserProperties(const Properties& properties) override;
    void AddUserProperty(std::string_view name, std::int64_t by) override;
    void SetOnceUserProperty(std::string_view name, std::string_view value) override;
    void LogRevenue(std::string_view productId, int quantity, double price) override;

    CallRecorder& Recorder() { return mRecorder; }

private:
    CallRecorder mRecorder;
    bool mInitialized = false;
    std::int64_t mSessionId = -1;
};

}  // namespace vellmoor::sdk
