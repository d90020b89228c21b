/*
 * Manages the single start of the attribution client and the calls made to it outside the
 * milestone queue. The live instance, the developer key and the started flag sit in one state
 * object of the current World, so the static methods work without a controller. SetDevKey has to
 * come before StartSDK, because the start-up task reads the key when it runs.
 */
#include "src/analytics/AppsflyerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/task/TaskHost.h"
#include "sdk/analytics/IAttributionClient.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/state/GlobalGameData.h"

namespace vellmoor::analytics {
namespace {

struct AttributionState {
    AppsflyerController* Instance = nullptr;
    std::string DevKey;
    bool Started = false;
};

AttributionState& state() { return engine::World::Current().Static<AttributionState>(); }

// Looked up afresh on each use; callers must handle nullptr, which means that the World has no
// such service.
sdk::IAttributionClient* client() {
    engine::World& world = engine::World::Current();
    return world.HasService<sdk::IAttributionClient>() ? &world.Service<sdk::IAttributionClient>() : nullptr;
}

void logCallback(std::string_view tag, const std::string& payload) {
    engine::Log::Info("[AppsflyerController] {}: {}", tag, payload);
}

}  // namespace

AppsflyerController* AppsflyerController::Instance() { return state().Instance; }
void AppsflyerController::SetDevKey(std::string devKey) { state().DevKey = std::move(devKey); }
bool AppsflyerController::IsStarted() { return state().Started; }

void AppsflyerController::Awake() {
    if (state().Instance != nullptr) {
        GetWorld().Destroy(Owner());
        return;
    }
    state().Instance = this;
    // Stays false in a duplicate, which makes its Start and OnDestroy do nothing.
    mIsInstance = true;
    // The controller may sit deep in a hierarchy, so the topmost ancestor is the object kept
    // across scene loads.
    engine::GameObject* root = &Owner();
    while (root->Parent() != nullptr) root = root->Parent();
    GetWorld().DontDestroyOnLoad(*root);
    mIsInstallSession = state::GlobalGameData::IsInstallSession();
}

void AppsflyerController::OnDestroy() {
    if (mIsInstance && state().Instance == this) state().Instance = nullptr;
}

void AppsflyerController::Start() {
    if (!mIsInstance) return;
    StartSDK();
    if (mIsInstallSession) {
        sdk::IAttributionClient* c = client();
        // Without a client the install event is still sent, with an empty device id.
        GameEventsAnalyticsManager::SendEvent__bi_install(c != nullptr ? c->DeviceId() : std::string());
    }
}

void AppsflyerController::StartSDK() {
    AttributionState& s = state();
    if (s.Started) return;
    // Set before the task is launched, so a call made during start-up cannot launch another. It
    // stays set when the task finds no client, so IsStarted tells that a start was requested, not
    // that it succeeded.
    s.Started = true;
    engine::TaskHost::Run(engine::World::Current(), "AppsflyerController", startTask());
}

engine::Task AppsflyerController::startTask() {
    sdk::IAttributionClient* c = client();
    if (c == nullptr) {
        engine::Log::Error("[AppsflyerController] no attribution client");
        co_return;
    }
    engine::World& world = engine::World::Current();
    const std::string appId =
        world.HasService<engine::IDevice>() ? world.Service<engine::IDevice>().AppIdentifier() : std::string();
    c->SetIsDebug(true);
    // The callbacks capture nothing, so they do not depend on a controller staying alive.
    c->InitSDK(state().DevKey, appId,
               {[](const std::string& p) { logCallback("onConversionDataSuccess", p); },
                [](const std::string& p) { logCallback("onConversionDataFail", p); },
                [](const std::string& p) { logCallback("onAppOpenAttribution", p); },
                [](const std::string& p) { logCallback("onAppOpenAttributionFailure", p); }});
    c->StartSDK();
}

// Does not check the started flag. Both amounts are passed on as the caller's text, the quantity
// is fixed at "1", and without a client the call does nothing.
void AppsflyerController::LogPurchase(std::string_view currency, std::string_view revenue) {
    if (sdk::IAttributionClient* c = client()) {
        c->SendEvent("inapp_purchase_completed",
                     {{"af_currency", std::string(currency)}, {"af_revenue", std::string(revenue)}, {"af_quantity", "1"}});
    }
}

}  // namespace vellmoor::analytics
