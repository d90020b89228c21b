// The product-analytics queue: one of the game-event sinks, and the keeper of the player's user
// properties.
//
// Every request (event, user-property set, increment, set-once, revenue) goes into one of five
// FIFOs, which any thread may fill; once per frame (and on LogEventImmediate) the main thread
// drains them completely, in that order, to the product-analytics client — but only once the
// client has been initialised, one frame after the manager was created. Only sampled players
// (GlobalGameData::CanSendToAmplitude) send events and user-property refreshes, and a fixed list
// of events is never sent here; the common parameters are not sent either.
//
// SetUserProperty, SetOnceUserProperty, IncrementUserProperty, LogRevenueEvent and LogEvent may
// be called from any thread; SetUserProperties and SetUserPropertiesOnLogin read the game state
// and LogEventImmediate talks to the client, so those three belong to the main thread.
//
// A long-lived object: it survives scene loads, and a second manager removes itself. The
// class-level operations do nothing while no manager exists. The API key is a build setting
// given by the composition root; it is passed to the client and nowhere else.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "sdk/analytics/Properties.h"
#include "src/analytics/ConcurrentQueue.h"
#include "src/analytics/IGameEventsAnalytics.h"

#include <functional>
#include <string>
#include <string_view>

namespace vellmoor::sdk {
class IProductAnalyticsClient;
}

namespace vellmoor::analytics {

class ProductAnalyticsQueue final : public engine::Component, public IGameEventsAnalytics {
public:
    struct AMPManagerLateEvent final {
        std::string eventName;
        sdk::Properties props;
    };
    struct AMPManagerLateSetUserProps final {
        sdk::Properties props;
    };
    struct AMPManagerLateIncrementUserProps final {
        std::string propName;
        int propValue = 1;
    };
    struct AMPManagerLateSetOnceUserProps final {
        std::string propName;
        std::string propValue;
    };
    struct AMPManagerLateRevenueEvent final {
        std::string productName;
        double price = 0.0;
        int quantity = 0;
    };
    /// A caller-side event description.
    class AMPManagerEventBase {
    public:
        AMPManagerEventBase(std::string eventName, sdk::Properties eventProps)
            : mEventName(std::move(eventName)), mEventProps(std::move(eventProps)) {}
        virtual ~AMPManagerEventBase() = default;
        const std::string& EventName() const { return mEventName; }
        const sdk::Properties& EventProps() const { return mEventProps; }

    private:
        std::string mEventName;
        sdk::Properties mEventProps;
    };

    /// The product-analytics API key (a build setting).
    std::string ApiKey;

    /// The live manager, or nullptr. Any thread.
    static ProductAnalyticsQueue* Instance();
    /// Whether the event is one of those never sent to this service.
    static bool IsExcluded(GameEventsNames eventName);

    /// Where the user properties read what other subsystems own: the watched-ads counter and the
    /// screen's aspect ratio. Set by the composition root; unset, they report -1.
    static void SetAdsViewsCountSource(std::function<int()> source);
    static void SetScreenRatioSource(std::function<double()> source);

    static void SetUserProperties();
    static void SetUserPropertiesOnLogin();
    static void SetUserProperty(std::string_view propName, sdk::PropertyValue propValue);
    static void SetOnceUserProperty(std::string_view propName, std::string_view propValue);
    static void IncrementUserProperty(std::string_view propName);
    static void LogRevenueEvent(std::string_view productName, double price, int quantity);
    static void LogEvent(const AMPManagerEventBase& ev);
    static void LogEventImmediate(const AMPManagerEventBase& ev);

    /// The user properties as they stand now (keys exactly as sent).
    static sdk::Properties BuildUserProperties();

    void SendEvent(GameEventsNames eventName, const EventParams& parameters,
                   const EventParams& additionalParameters) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task initTask();
    void process();

    sdk::IProductAnalyticsClient* mClient = nullptr;
    bool mIsInstance = false;
    ConcurrentQueue<AMPManagerLateEvent> mWaitEvents;
    ConcurrentQueue<AMPManagerLateSetUserProps> mWaitSetUserProps;
    ConcurrentQueue<AMPManagerLateIncrementUserProps> mWaitIncrementUserProps;
    ConcurrentQueue<AMPManagerLateSetOnceUserProps> mWaitSetOnceUserProps;
    ConcurrentQueue<AMPManagerLateRevenueEvent> mWaitRevenueEvents;
};

}  // namespace vellmoor::analytics
