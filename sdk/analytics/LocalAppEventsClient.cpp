/*
 * Records app-events calls and keeps the hide callback from Init so that ShowGame can trigger it
 * later.
 */
#include "sdk/analytics/LocalAppEventsClient.h"

namespace vellmoor::sdk {

void LocalAppEventsClient::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    ++mInitCalls;
    mOnHideGame = std::move(onHideGame);
    // The state is set before the completion callback runs, so the callback can read the result
    // from IsInitialized. It is called on failure too.
    mInitialized = mInitSucceeds;
    mRecorder.Record("Init", {{"initialized", mInitialized}});
    if (onInitComplete) onInitComplete();
}

void LocalAppEventsClient::ActivateApp() { mRecorder.Record("ActivateApp"); }

void LocalAppEventsClient::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                       const Properties& parameters) {
    if (valueToSum) {
        mRecorder.Record("LogAppEvent", {{"name", name}, {"value_to_sum", *valueToSum}, {"parameters", &parameters}});
    } else {
        mRecorder.Record("LogAppEvent", {{"name", name}, {"parameters", &parameters}});
    }
}

// Does nothing until Init has supplied a callback.
void LocalAppEventsClient::ShowGame(bool shown) {
    if (mOnHideGame) mOnHideGame(shown);
}

}  // namespace vellmoor::sdk
