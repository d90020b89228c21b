// The class-level entry point of the attribution milestones.
//
// Each LOG_EVENT_* call only queues an action in a class-wide FIFO, so milestones can be raised
// at any time, before the manager exists too. The manager is a long-lived object (it survives
// scene loads; a second copy removes itself). When it starts it creates one child object per
// registered provider type (AddProviderType, in registration order), calls Init on each and
// becomes initialised; from then on, every frame, it runs the queued actions oldest first, each
// calling the same-named operation on every provider in list order. Nothing is persisted.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/analytics/IAttributionProvider.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vellmoor::analytics {

class AdsTargetingAnalyticsManager final : public engine::Component {
public:
    /// Adds the provider's component to the child object it is given and returns it.
    using ProviderFactory = std::function<IAttributionProvider&(engine::GameObject& child)>;

    /// Registers a provider type created by every manager that starts afterwards, on a child
    /// object named childName ("AppsflyerAnalyticsProvider", "FacebookAnalyticsProvider").
    static void AddProviderType(std::string childName, ProviderFactory factory);

    /// The live manager, or nullptr.
    static AdsTargetingAnalyticsManager* Instance();
    /// Actions waiting for the manager.
    static std::size_t QueuedCount();

    static void LOG_EVENT_DAY1_SESSION();
    static void LOG_EVENT_DAY1_RETENTION();
    static void LOG_EVENT_TUTORIAL_END();
    static void LOG_EVENT_ADS_VIEWS_COUNT_1();
    static void LOG_EVENT_ADS_VIEWS_COUNT_5();
    static void LOG_EVENT_ADS_VIEWS_COUNT_10();
    static void LOG_EVENT_ADS_VIEWS_COUNT_20();
    static void LOG_EVENT_ADS_VIEWS_COUNT_30();
    static void LOG_EVENT_ADS_VIEWS_COUNT_50();
    static void LOG_EVENT_ADS_VIEWS_COUNT_100();
    static void LOG_EVENT_ADS_VIEW(int cnt);
    static void LOG_EVENT_LEVEL_COMPLETED_1();
    static void LOG_EVENT_LEVEL_COMPLETED_3();
    static void LOG_EVENT_LEVEL_COMPLETED_7();
    static void LOG_EVENT_LEVEL_COMPLETED_14();
    static void LOG_EVENT_LEVEL_COMPLETED_30();
    static void LOG_EVENT_LEVEL_COMPLETED_60();

    bool Inited() const { return mInited; }
    const std::vector<IAttributionProvider*>& Providers() const { return mProvidersList; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void enqueue(std::function<void(IAttributionProvider&)> milestone);

    bool mInited = false;
    std::vector<IAttributionProvider*> mProvidersList;
};

}  // namespace vellmoor::analytics
