// Activates the app-metrics client once per run and follows the application's pauses with the
// client's session. A long-lived object: the first one activates the client, later copies
// remove themselves. Its settings come from the scene (the API key is a build setting the
// composition root copies in; it reaches the client only).
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <string>

namespace vellmoor::analytics {

class YandexAppMetricaLifeCycleModule final : public engine::Component {
public:
    std::string ApiKey;
    int SessionTimeoutSec = 10;
    bool Logs = false;
    bool LocationTracking = false;
    bool StatisticsSending = true;
    bool CrashReporting = false;

    static YandexAppMetricaLifeCycleModule* Instance();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Task setupMetrica();

    bool mActivated = false;
};

}  // namespace vellmoor::analytics
