/*
 * Gathers analytics activity in a log held by the World and turns it into two snapshot sections.
 * Attach subscribes to dispatched events and to the recorders present, and the handlers append
 * JSON text as things happen. Events and Sinks parse that text when a snapshot is taken and leave
 * the log as it is; Consume, registered as the dump listener, empties it.
 */
#include "src/sim/AnalyticsSnapshot.h"

#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/World.h"
#include "sdk/analytics/LocalAnalyticsClients.h"
#include "src/analytics/GameEventsAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace vellmoor::sim {
namespace {

struct SnapshotLog {
    // Tells "nothing collected yet" from "collected, but empty": the first gives a null section,
    // the second an empty list.
    bool Attached = false;
    std::vector<std::string> Events;  // JSON objects, built when dispatched
    // Indexed by service: slot i belongs to SERVICES[i] and to recorder i, so the three must keep
    // the same order.
    std::array<std::vector<std::string>, sdk::LocalAnalyticsClients::SERVICES.size()> Calls;
};

// With exceptions turned off, malformed text yields a discarded value instead of aborting the
// snapshot.
nlohmann::json parse(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

}  // namespace

void AnalyticsSnapshot::Attach(engine::World& world) {
    SnapshotLog& log = world.Static<SnapshotLog>();
    // The harness's frame-end hook calls this again on later frames; without the guard each event
    // would be logged once per frame elapsed.
    if (log.Attached) return;
    log.Attached = true;
    if (analytics::GameEventsAnalyticsManager* manager = analytics::GameEventsAnalyticsManager::Instance()) {
        manager->OnEventDispatchedEvent.Add(&log, &log, [&log](const analytics::EventData& ev) {
            std::string text = "{\"name\":\"";
            text += ToString(ev.EventName);
            text += "\",\"params\":";
            ev.Parameters.AppendJson(text);
            text += ",\"common\":";
            ev.AdditionalParams.AppendJson(text);
            text += '}';
            log.Events.push_back(std::move(text));
        });
    }
    const auto recorders = sdk::LocalAnalyticsClients::Recorders(world);
    for (std::size_t i = 0; i < recorders.size(); ++i) {
        // A service may have no recorder; its list then stays empty but still appears in the
        // section.
        if (recorders[i] == nullptr) continue;
        recorders[i]->OnCallRecordedEvent.Add(&log, &log, [&log, i](const std::string& line) { log.Calls[i].push_back(line); });
    }
}

void AnalyticsSnapshot::Register(engine::SimRegistry& registry) {
    registry.AddSnapshotSection("events", &Events);
    registry.AddSnapshotSection("sinks", &Sinks);
    registry.AddDumpListener(&Consume);
}

nlohmann::json AnalyticsSnapshot::Events(engine::World& world) {
    const SnapshotLog& log = world.Static<SnapshotLog>();
    if (!log.Attached) return nullptr;
    nlohmann::json out = nlohmann::json::array();
    for (const std::string& text : log.Events) out.push_back(parse(text));
    return out;
}

nlohmann::json AnalyticsSnapshot::Sinks(engine::World& world) {
    const SnapshotLog& log = world.Static<SnapshotLog>();
    if (!log.Attached) return nullptr;
    nlohmann::json out = nlohmann::json::object();
    for (std::size_t i = 0; i < log.Calls.size(); ++i) {
        nlohmann::json& list = out[sdk::LocalAnalyticsClients::SERVICES[i]] = nlohmann::json::array();
        for (const std::string& line : log.Calls[i]) list.push_back(parse(line));
    }
    return out;
}

void AnalyticsSnapshot::Consume(engine::World& world) {
    SnapshotLog& log = world.Static<SnapshotLog>();
    // Attached stays set, because the subscriptions remain in place and must not be added twice.
    log.Events.clear();
    for (auto& calls : log.Calls) calls.clear();
}

}  // namespace vellmoor::sim
