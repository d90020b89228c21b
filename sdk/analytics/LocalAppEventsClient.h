// The local stand-in for the app-events client: every call is recorded (see CallRecorder).
// Init completes at once with the result set by SetInitSucceeds; ShowGame plays the service
// covering and uncovering the game.
#pragma once

#include "sdk/analytics/CallRecorder.h"
#include "sdk/analytics/IAppEventsClient.h"

namespace vellmoor::sdk {

class LocalAppEventsClient final : public IAppEventsClient {
public:
    explicit LocalAppEventsClient(std::unique_ptr<RecordWriter> writer = nullptr) : mRecorder(std::move(writer)) {}

    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) override;
    bool IsInitialized() const override { return mInitialized; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Properties& parameters) override;

    /// Whether the next Init succeeds (default true).
    void SetInitSucceeds(bool succeeds) { mInitSucceeds = succeeds; }
    /// The service hides (false) or shows (true) the game.
    void ShowGame(bool shown);
    int InitCalls() const { return mInitCalls; }

    CallRecorder& Recorder() { return mRecorder; }

private:
    CallRecorder mRecorder;
    std::function<void(bool)> mOnHideGame;
    bool mInitSucceeds = true;
    bool mInitialized = false;
    int mInitCalls = 0;
};

}  // namespace vellmoor::sdk
