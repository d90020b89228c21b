// Starts the attribution service once per run and reports the install.
//
// A long-lived object (a second copy removes itself). When it starts it starts the service and,
// on the first run after installation, sends the bi_install game event with the service's
// device id. StartSDK runs its start-up only once per run, on the global task host: debug
// logging on, initialisation with the developer key (a build setting, given with SetDevKey) and
// the application's identifier, then the start. The service's conversion callbacks are logged.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <string>
#include <string_view>

namespace vellmoor::analytics {

class AppsflyerController final : public engine::Component {
public:
    static AppsflyerController* Instance();
    static void SetDevKey(std::string devKey);
    /// Starts the attribution service (once per run).
    static void StartSDK();
    /// Whether StartSDK has run in this run.
    static bool IsStarted();
    static void LogPurchase(std::string_view currency, std::string_view revenue);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Task startTask();

    bool mIsInstance = false;
    bool mIsInstallSession = false;
};

}  // namespace vellmoor::analytics
