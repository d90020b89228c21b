/*
 * Builds an event from its two parameter maps, normalising each on entry, and renders it as log
 * text.
 */
#include "src/analytics/EventData.h"

namespace vellmoor::analytics {

EventData::EventData(GameEventsNames eventName, EventParams parameters)
    : EventName(eventName), Parameters(std::move(parameters)) {
    Parameters.Normalise();
}

void EventData::SetAdditionalParams(EventParams params) {
    AdditionalParams = std::move(params);
    AdditionalParams.Normalise();
}

std::string EventData::LogText() const {
    std::string out;
    // A size guess that limits reallocations, not a cap: 12 parameters in total reserve 96 + 24 *
    // 12 = 384 characters.
    out.reserve(96 + 24 * (Parameters.Size() + AdditionalParams.Size()));
    out += "{\"EventName\":\"";
    out += ToString(EventName);
    out += "\",\"Params\":";
    if (!Parameters.Empty()) Parameters.AppendJson(out);
    out += ",\"AdditionalParams\":";
    if (!AdditionalParams.Empty()) AdditionalParams.AppendJson(out);
    out += '}';
    return out;
}

}  // namespace vellmoor::analytics
