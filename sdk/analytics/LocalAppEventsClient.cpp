#include "sdk/analytics/LocalAppEventsClient.h"

#include <nlohmann/json.hpp>

namespace vellmoor::sdk {

void LocalAppEventsClient::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    ++mInitCalls;
    mOnHideGame = std::move(onHideGame);
    mInitialized = mInitSucceeds;
    mRecorder.Record("Init", {{"initialized", mInitialized}});
    if (onInitComplete) onInitComplete();
}

void LocalAppEventsClient::ActivateApp() { mRecorder.Record("ActivateApp", nullptr); }

void LocalAppEventsClient::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                       const Properties& parameters) {
    nlohmann::ordered_json fields{{"name", name}};
    if (valueToSum) fields["value_to_sum"] = *valueToSum;
    fields["parameters"] = CallRecorder::ToJson(parameters);
    mRecorder.Record("LogAppEvent", std::move(fields));
}

void LocalAppEventsClient::ShowGame(bool shown) {
    if (mOnHideGame) mOnHideGame(shown);
}

}  // namespace vellmoor::sdk
