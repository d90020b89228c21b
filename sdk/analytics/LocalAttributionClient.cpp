/*
 * Records attribution calls and answers StartSDK through the listener that InitSDK stored, so
 * InitSDK has to come first.
 */
#include "sdk/analytics/LocalAttributionClient.h"

namespace vellmoor::sdk {

void LocalAttributionClient::SetIsDebug(bool debug) { mRecorder.Record("SetIsDebug", {{"debug", debug}}); }

void LocalAttributionClient::InitSDK(std::string_view devKey, std::string_view appId, AttributionListener listener) {
    mListener = std::move(listener);
    mInitialized = true;
    mRecorder.Record("InitSDK", {{"has_dev_key", !devKey.empty()}, {"app_id", appId}});
}

// The record is made before the callback, so calls the callback makes get later sequence numbers.
// The callback runs inside StartSDK, before it returns to the caller.
void LocalAttributionClient::StartSDK() {
    mRecorder.Record("StartSDK", {{"device_id", mDeviceId}});
    if (!mInitialized) {
        if (mListener.OnConversionDataFail) mListener.OnConversionDataFail("not initialised");
        return;
    }
    if (mListener.OnConversionDataSuccess) mListener.OnConversionDataSuccess(R"({"status":"organic"})");
}

void LocalAttributionClient::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    mRecorder.Record("SendEvent", {{"name", name}, {"values", &values}});
}

}  // namespace vellmoor::sdk
