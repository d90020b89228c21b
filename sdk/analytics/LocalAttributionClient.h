// The local stand-in for the attribution client: every call is recorded (see CallRecorder);
// StartSDK reports an organic install through the conversion callback, on the calling thread.
#pragma once

#include "sdk/analytics/CallRecorder.h"
#include "sdk/analytics/IAttributionClient.h"

namespace vellmoor::sdk {

class LocalAttributionClient final : public IAttributionClient {
public:
    explicit LocalAttributionClient(std::string deviceId, std::unique_ptr<RecordWriter> writer = nullptr)
        : mRecorder(std::move(writer)), mDeviceId(std::move(deviceId)) {}

    void SetIsDebug(bool debug) override;
    void InitSDK(std::string_view devKey, std::string_view appId, AttributionListener listener) override;
    void StartSDK() override;
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;
    std::string DeviceId() const override { return mDeviceId; }

    CallRecorder& Recorder() { return mRecorder; }

private:
    CallRecorder mRecorder;
    std::string mDeviceId;
    AttributionListener mListener;
    bool mInitialized = false;
};

}  // namespace vellmoor::sdk
