// The app-metrics sink of the game events. Each event goes to the app-metrics client with one
// map: the event's parameters, then every common parameter whose key is not already there (the
// event's own values win). app_revenue is reported as a revenue instead; user_props_debug is
// not forwarded. After the events the dashboards need promptly (level_start, level_finish,
// tutorial_complete_step, game_started, ab_group_main) the client's buffer is sent at once.
//
// The client is the World's app-metrics service, activated by YandexAppMetricaLifeCycleModule;
// without one, events are dropped here.
#pragma once

#include "src/analytics/IGameEventsAnalytics.h"

namespace vellmoor::analytics {

class AppMetricsSink final : public IGameEventsAnalytics {
public:
    void SendEvent(GameEventsNames eventName, const EventParams& parameters,
                   const EventParams& additionalParameters) override;

    /// The map sent for an event: event parameters first, then the common ones not overridden.
    static EventParams Merge(const EventParams& parameters, const EventParams& additionalParameters);
};

}  // namespace vellmoor::analytics
