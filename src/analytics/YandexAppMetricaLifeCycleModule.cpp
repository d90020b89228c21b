/*
 * Keeps one module per world as the live one and lets it alone drive the app-metrics client. Awake
 * claims the world's slot or destroys the newcomer, Start runs the activation task for the slot's
 * holder, and OnDestroy frees the slot again. Pauses and resumes reach the client only after that
 * task has set mActivated.
 */
#include "src/analytics/YandexAppMetricaLifeCycleModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "sdk/analytics/IAppMetricsClient.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::analytics {
namespace {

struct MetricaState {
    YandexAppMetricaLifeCycleModule* Instance = nullptr;
};

MetricaState& state() { return engine::World::Current().Static<MetricaState>(); }

}  // namespace

YandexAppMetricaLifeCycleModule* YandexAppMetricaLifeCycleModule::Instance() { return state().Instance; }

void YandexAppMetricaLifeCycleModule::Awake() {
    if (state().Instance != nullptr) {
        GetWorld().Destroy(Owner());
        return;
    }
    state().Instance = this;
    engine::GameObject* root = &Owner();
    while (root->Parent() != nullptr) root = root->Parent();
    GetWorld().DontDestroyOnLoad(*root);
}

void YandexAppMetricaLifeCycleModule::OnDestroy() {
    // A duplicate that Awake destroyed also comes through here and must not clear the slot, which
    // belongs to the first module.
    if (state().Instance == this) state().Instance = nullptr;
}

void YandexAppMetricaLifeCycleModule::Start() {
    if (state().Instance == this) StartTask(setupMetrica(), "SetupMetrica");
}

engine::Task YandexAppMetricaLifeCycleModule::setupMetrica() {
    const bool isInstallSession = state::GlobalGameData::IsInstallSession();
    engine::Log::Info("[YandexAppMetricaManager::SetupMetrica] isInstallSession:{}", isInstallSession);
    engine::World& world = GetWorld();
    if (!world.HasService<sdk::IAppMetricsClient>()) {
        engine::Log::Error("[YandexAppMetricaManager::SetupMetrica] no app-metrics client");
        co_return;
    }
    auto& client = world.Service<sdk::IAppMetricsClient>();
    sdk::AppMetricsConfig config;
    config.ApiKey = ApiKey;
    config.SessionTimeoutSeconds = SessionTimeoutSec;
    config.Logs = Logs;
    config.LocationTracking = LocationTracking;
    config.StatisticsSending = StatisticsSending;
    config.CrashReporting = CrashReporting;
    // Outside the install session a first activation is reported as an update, so that players who
    // already had the game are not counted as new installs.
    config.FirstActivationAsUpdate = !isInstallSession;
    client.Activate(config);
    client.ResumeSession();
    mActivated = true;
}

void YandexAppMetricaLifeCycleModule::OnApplicationPause(bool paused) {
    // The flag stays false when setup found no client, so the service lookup below is not reached
    // in that case.
    if (!mActivated) return;
    auto& client = GetWorld().Service<sdk::IAppMetricsClient>();
    if (paused) {
        client.PauseSession();
    } else {
        client.ResumeSession();
    }
}

}  // namespace vellmoor::analytics
