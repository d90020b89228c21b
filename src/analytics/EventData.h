// One game event on its way to the sinks: its name, its own parameters and the common
// parameters that describe the player's state when it was queued.
//
// Both maps are normalised when they are set (lower-cased keys and text values, receipts kept
// as they are), so every sink sees exactly what the dashboards receive.
#pragma once

#include "src/analytics/EventParams.h"
#include "src/analytics/GameEventsNames.h"

#include <string>

namespace vellmoor::analytics {

class EventData final {
public:
    EventData(GameEventsNames eventName, EventParams parameters);

    GameEventsNames EventName;
    EventParams Parameters;
    EventParams AdditionalParams;

    /// Replaces the common parameters (normalised like the event's own).
    void SetAdditionalParams(EventParams params);

    /// The log text: {"EventName":"…","Params":…,"AdditionalParams":…}; an empty map leaves its
    /// slot empty, so an event without parameters is readable but not valid JSON.
    std::string LogText() const;
};

}  // namespace vellmoor::analytics
