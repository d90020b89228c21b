/*
 * Runs one start of the app-events service at a time and shares its result among the callers that
 * asked for it meanwhile. The progress flag and the waiting callbacks sit in a state object of the
 * current World, so the static methods need no component instance. InitFBSDK raises the flag
 * before it launches startTask, and the task lowers it once it has taken the list, before it runs
 * the callbacks.
 */
#include "src/analytics/FBSDKInitializer.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/task/TaskHost.h"
#include "sdk/analytics/IAppEventsClient.h"

#include <memory>
#include <vector>

namespace vellmoor::analytics {
namespace {

struct AppEventsStartState {
    bool InProgress = false;
    std::vector<FBSDKInitializer::Callback> Pending;
};

AppEventsStartState& state() { return engine::World::Current().Static<AppEventsStartState>(); }

sdk::IAppEventsClient* client() {
    engine::World& world = engine::World::Current();
    return world.HasService<sdk::IAppEventsClient>() ? &world.Service<sdk::IAppEventsClient>() : nullptr;
}

}  // namespace

bool FBSDKInitializer::IsStartInProgress() { return state().InProgress; }

void FBSDKInitializer::Awake() { InitFBSDK(nullptr); }

void FBSDKInitializer::InitFBSDK(Callback callback) {
    AppEventsStartState& s = state();
    if (s.InProgress) {
        // An empty callback, such as the one Awake passes, is queued too; startTask skips it when
        // it hands out the result.
        s.Pending.push_back(std::move(callback));
        return;
    }
    sdk::IAppEventsClient* c = client();
    if (c == nullptr || !c->IsInitialized()) {
        s.Pending.push_back(std::move(callback));
        s.InProgress = true;
        engine::TaskHost::Run(engine::World::Current(), "FBSDKInitializer", startTask());
        return;
    }
    // The service is already up, so the callback runs synchronously, before InitFBSDK returns.
    if (callback) callback(true);
}

engine::Task FBSDKInitializer::startTask() {
    co_await engine::NextFrame{};
    // Shared with the client's callback, which may outlive this task.
    auto completed = std::make_shared<bool>(false);
    sdk::IAppEventsClient* c = client();
    // Without a client the wait below ends at once, the result is false and the waiting callers
    // are told of a failure.
    if (c != nullptr) {
        c->Init([completed] { *completed = true; },
                [](bool isGameShown) { engine::World::Current().GetTime().SetTimeScale(isGameShown ? 1.0f : 0.0f); });
    } else {
        *completed = true;
    }
    // A named awaiter: a braced temporary holding a capturing lambda inside a conditional
    // co_await is miscompiled by GCC 12.
    engine::WaitUntil untilCompleted{[completed] { return *completed; }};
    co_await untilCompleted;
    // Completion only says that the attempt ended; success is read from the client itself.
    const bool result = c != nullptr && c->IsInitialized();
    if (result) {
        client()->ActivateApp();
        engine::Log::Info("[FBSDKInitializer] Facebook SDK inited");
    } else {
        engine::Log::Error("[FBSDKInitializer] Failed to Initialize the Facebook SDK");
    }
    AppEventsStartState& s = state();
    std::vector<Callback> pending;
    // The list is emptied and the flag lowered before any callback runs. A callback may call
    // InitFBSDK again: after a failure that begins a new start with a fresh list, and the loop's
    // own vector does not change under it.
    pending.swap(s.Pending);
    s.InProgress = false;
    for (auto& callback : pending) {
        if (callback) callback(result);
    }
}

}  // namespace vellmoor::analytics
