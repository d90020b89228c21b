// A receiver of dispatched game events (the product-analytics queue, the app-metrics sink).
// Called on the main thread, once per event, in queue order; a sink filters by its own rules.
#pragma once

#include "src/analytics/EventParams.h"
#include "src/analytics/GameEventsNames.h"

namespace vellmoor::analytics {

class IGameEventsAnalytics {
public:
    virtual ~IGameEventsAnalytics() = default;
    virtual void SendEvent(GameEventsNames eventName, const EventParams& parameters,
                           const EventParams& additionalParameters) = 0;
};

}  // namespace vellmoor::analytics
