/*
 * Forwards a game event to the app-metrics client as either a property map or a revenue amount.
 * SendEvent filters the event, finds the client in the current World, merges the two parameter
 * maps and then picks the report call. It keeps no state between events.
 */
#include "src/analytics/AppMetricsSink.h"

#include "engine/core/World.h"
#include "sdk/analytics/IAppMetricsClient.h"
#include "src/analytics/SdkProperties.h"

#include <string>

namespace vellmoor::analytics {
namespace {

// An event name added later is not flushed unless it is listed here.
bool flushesAtOnce(GameEventsNames name) {
    switch (name) {
        case GameEventsNames::level_start:
        case GameEventsNames::level_finish:
        case GameEventsNames::tutorial_complete_step:
        case GameEventsNames::game_started:
        case GameEventsNames::ab_group_main: return true;
        default: return false;
    }
}

// Falls back to 0.0 for a missing price or one that does not convert to a number. Decimal{4.99}
// gives 4.99 directly; other types go through ToPropertyValue first.
double priceOf(const EventValue* value) {
    if (value == nullptr) return 0.0;
    if (const auto* d = std::get_if<Decimal>(value)) return d->Value;
    const sdk::PropertyValue v = ToPropertyValue(*value);
    if (const auto* x = std::get_if<double>(&v)) return *x;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    return 0.0;
}

}  // namespace

EventParams AppMetricsSink::Merge(const EventParams& parameters, const EventParams& additionalParameters) {
    EventParams merged = parameters;
    merged.Reserve(parameters.Size() + additionalParameters.Size());
    for (const auto& [key, value] : additionalParameters) {
        // Set would overwrite, so the check is what protects the event's value: {level: 5} merged
        // with {level: 4, coins: 10} gives {level: 5, coins: 10}.
        if (!merged.Contains(key)) merged.Set(key, value);
    }
    return merged;
}

void AppMetricsSink::SendEvent(GameEventsNames eventName, const EventParams& parameters,
                                        const EventParams& additionalParameters) {
    if (eventName == GameEventsNames::user_props_debug) return;
    engine::World* world = engine::World::CurrentOrNull();
    if (world == nullptr || !world->HasService<sdk::IAppMetricsClient>()) return;
    auto& client = world->Service<sdk::IAppMetricsClient>();
    const EventParams merged = Merge(parameters, additionalParameters);
    if (eventName == GameEventsNames::app_revenue) {
        const EventValue* currency = merged.Find("currency");
        // A currency that is absent or not text is reported as an empty string. Parameters other
        // than price and currency do not go out with a revenue.
        const auto* text = currency != nullptr ? std::get_if<std::string>(currency) : nullptr;
        client.ReportRevenue(priceOf(merged.Find("price")), text != nullptr ? *text : std::string());
    } else {
        client.ReportEvent(ToString(eventName), ToProperties(merged));
    }
    // Must follow the report, so that the buffer being sent already holds this event.
    if (flushesAtOnce(eventName)) client.SendEventsBuffer();
}

}  // namespace vellmoor::analytics
