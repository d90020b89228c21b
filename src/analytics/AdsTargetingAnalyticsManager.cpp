/*
 * Turns static milestone calls into deferred calls on a list of providers. A LOG_EVENT_* call
 * wraps the matching provider method in a function object and appends it to a queue held by the
 * current World, so it needs no manager instance. Awake claims the single live slot, Start builds
 * and initialises the providers, and Update then replays the queue to them. The queue and the
 * registered types outlive a manager, while the provider list and the initialised flag belong to
 * one.
 */
#include "src/analytics/AdsTargetingAnalyticsManager.h"

#include "engine/core/World.h"

#include <deque>
#include <utility>

namespace vellmoor::analytics {
namespace {

using Milestone = std::function<void(IAttributionProvider&)>;

struct ProviderType final {
    std::string ChildName;
    AdsTargetingAnalyticsManager::ProviderFactory Factory;
};

struct AdsTargetingStatics final {
    AdsTargetingAnalyticsManager* Instance = nullptr;
    std::deque<Milestone> ActionsQueue;  // s_ActionsQueue
    std::vector<ProviderType> ProviderTypes;
};

AdsTargetingStatics& statics() { return engine::World::Current().Static<AdsTargetingStatics>(); }

}  // namespace

void AdsTargetingAnalyticsManager::AddProviderType(std::string childName, ProviderFactory factory) {
    statics().ProviderTypes.push_back({std::move(childName), std::move(factory)});
}

AdsTargetingAnalyticsManager* AdsTargetingAnalyticsManager::Instance() { return statics().Instance; }
std::size_t AdsTargetingAnalyticsManager::QueuedCount() { return statics().ActionsQueue.size(); }

void AdsTargetingAnalyticsManager::enqueue(Milestone milestone) { statics().ActionsQueue.push_back(std::move(milestone)); }

void AdsTargetingAnalyticsManager::Awake() {
    auto& s = statics();
    // A duplicate leaves without touching the slot, so Instance keeps returning the first manager.
    if (s.Instance != nullptr && s.Instance != this) {
        GetWorld().Destroy(Owner());
        return;
    }
    s.Instance = this;
    GetWorld().DontDestroyOnLoad(Owner());
}

void AdsTargetingAnalyticsManager::Start() {
    // The slot test stops a rejected duplicate from creating a second set of providers should its
    // Start still run.
    if (mInited || statics().Instance != this) return;
    for (const ProviderType& type : statics().ProviderTypes) {
        engine::GameObject& child = GetWorld().CreateObject(type.ChildName, &Owner());
        // Only a pointer to the factory's component is kept, so the child must live as long as
        // this list is used. A factory must not call AddProviderType, because growing the vector
        // would invalidate this loop.
        mProvidersList.push_back(&type.Factory(child));
    }
    // A second loop, so that every provider exists before the first Init. mInited is set last and
    // keeps Update from emptying the queue before the providers are ready.
    for (IAttributionProvider* provider : mProvidersList) provider->Init();
    mInited = true;
}

void AdsTargetingAnalyticsManager::Update() {
    if (!mInited) return;
    auto& queue = statics().ActionsQueue;
    // An action may raise another milestone; it joins the back and runs in this same pass.
    while (!queue.empty()) {
        // Taken out of the queue before it runs, so QueuedCount read from inside an action no
        // longer counts it.
        Milestone action = std::move(queue.front());
        queue.pop_front();
        // With no provider registered the action is still consumed, and its milestone reaches
        // nobody.
        for (IAttributionProvider* provider : mProvidersList) action(*provider);
    }
}

void AdsTargetingAnalyticsManager::OnDestroy() {
    // A destroyed duplicate must not clear the slot of the live manager, hence the comparison.
    if (statics().Instance == this) statics().Instance = nullptr;
}

void AdsTargetingAnalyticsManager::LOG_EVENT_DAY1_SESSION() { enqueue([](IAttributionProvider& p) { p.LOG_EVENT_DAY1_SESSION(); }); }
void AdsTargetingAnalyticsManager::LOG_EVENT_DAY1_RETENTION() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_DAY1_RETENTION(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_TUTORIAL_END() { enqueue([](IAttributionProvider& p) { p.LOG_EVENT_TUTORIAL_END(); }); }
void AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_1() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_ADS_VIEWS_COUNT_1(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_5() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_ADS_VIEWS_COUNT_5(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_10() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_ADS_VIEWS_COUNT_10(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_20() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_ADS_VIEWS_COUNT_20(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_30() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_ADS_VIEWS_COUNT_30(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_50() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_ADS_VIEWS_COUNT_50(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEWS_COUNT_100() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_ADS_VIEWS_COUNT_100(); });
}
// cnt is captured by value because the action runs in a later Update, when the caller's variable
// may be gone. A call with 7 hands 7 to each provider.
void AdsTargetingAnalyticsManager::LOG_EVENT_ADS_VIEW(int cnt) {
    enqueue([cnt](IAttributionProvider& p) { p.LOG_EVENT_ADS_VIEW(cnt); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_LEVEL_COMPLETED_1() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_LEVEL_COMPLETED_1(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_LEVEL_COMPLETED_3() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_LEVEL_COMPLETED_3(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_LEVEL_COMPLETED_7() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_LEVEL_COMPLETED_7(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_LEVEL_COMPLETED_14() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_LEVEL_COMPLETED_14(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_LEVEL_COMPLETED_30() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_LEVEL_COMPLETED_30(); });
}
void AdsTargetingAnalyticsManager::LOG_EVENT_LEVEL_COMPLETED_60() {
    enqueue([](IAttributionProvider& p) { p.LOG_EVENT_LEVEL_COMPLETED_60(); });
}

}  // namespace vellmoor::analytics
