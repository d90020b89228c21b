/*
 * Supplies scripted connectivity and a scripted opening notification to each cold start, and
 * reports the scheduled reminders. One Script, shared by the composition wrapper and both
 * commands, carries the settings: commands write it, and the wrapper reads it when a World is
 * composed. It belongs to no World, so a setting holds for later starts until a command changes
 * it. The online command can also change the client of a run already under way.
 */
#include "src/sim/ContentSim.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/World.h"
#include "engine/net/ScriptedHttpClient.h"
#include "engine/notify/FileNotifications.h"
#include "engine/notify/MemoryNotifications.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace vellmoor::sim {
namespace {

using nlohmann::json;

struct Script {
    bool Online = true;
    std::string OpenedBy;
};

engine::ScriptedHttpAnswer answerFor(bool online) {
    return online ? engine::ScriptedHttpAnswer::Status(200) : engine::ScriptedHttpAnswer::NetworkFailure();
}

// Formats the local time with zero-padded fields and no zone offset, so 9:07 in the morning ends
// in T09:07:00.
std::string localText(engine::DateTime t) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                       t.Second());
}

}  // namespace

void ContentSim::Register(engine::SimRegistry& registry) {
    auto script = std::make_shared<Script>();
    // The current composition is captured before SetComposition replaces it, so wrappers chain. A
    // composition set after this call would drop the wrapper.
    registry.SetComposition([script, inner = registry.GetComposition()](engine::World& world,
                                                                         const engine::LaunchSettings& launch) {
        // A run on the real network (the window, the headless demo) has provided its client.
        if (!world.HasService<engine::IHttpClient>()) {
            world.ProvideService<engine::IHttpClient>(
                std::make_unique<engine::ScriptedHttpClient>(answerFor(script->Online)));
        }
        // An empty ID means an ordinary launch. The notifications service must already be in the
        // World here, since the inner composition has not run yet.
        if (!script->OpenedBy.empty() && world.HasService<engine::INotifications>()) {
            auto& notifications = world.Service<engine::INotifications>();
            // SetOpenedBy is called on the concrete classes, so both known implementations are
            // tried; another kind of service is left untouched.
            if (auto* file = dynamic_cast<engine::FileNotifications*>(&notifications)) file->SetOpenedBy(script->OpenedBy);
            if (auto* memory = dynamic_cast<engine::MemoryNotifications*>(&notifications)) {
                memory->SetOpenedBy(script->OpenedBy);
            }
        }
        // Runs last, so the application's own composition finds the client and the intent already
        // in place.
        if (inner) inner(world, launch);
    });

    engine::SimCommandSpec online;
    online.Phase = engine::SimPhase::Anytime;
    online.MinArgs = 1;
    online.MaxArgs = 1;
    // Choice is called here for its check alone; Run reads the value again.
    online.Validate = [](const engine::SimArgs& args) { args.Choice(0, {"true", "false"}); };
    online.Run = [script](engine::SimHarness& harness, const engine::SimArgs& args) -> std::optional<json> {
        // Stored before the running check: with no run under way, the value simply waits for the
        // next start.
        script->Online = args.Choice(0, {"true", "false"}) == "true";
        if (harness.IsRunning()) {
            auto& world = harness.GetWorld();
            auto* client = world.HasService<engine::IHttpClient>()
                               ? dynamic_cast<engine::ScriptedHttpClient*>(&world.Service<engine::IHttpClient>())
                               : nullptr;
            // A run that provided its own client cannot be switched, so the command reports an
            // error instead of appearing to work.
            if (client == nullptr) throw engine::SimError("the probe is not scripted in this run");
            client->SetFixed(answerFor(script->Online));
        }
        return std::nullopt;
    };
    registry.AddCommand("online", std::move(online));

    engine::SimCommandSpec opened;
    opened.Phase = engine::SimPhase::BeforeStart;
    opened.MinArgs = 1;
    opened.MaxArgs = 1;
    opened.Run = [script](engine::SimHarness&, const engine::SimArgs& args) -> std::optional<json> {
        script->OpenedBy = args.Text(0);
        return std::nullopt;
    };
    registry.AddCommand("opened_by_push", std::move(opened));

    registry.AddSnapshotSection("notifications", [](engine::World& world) -> json {
        // Without the service the section is null, which differs from a present service with an
        // empty "scheduled" list.
        if (!world.HasService<engine::INotifications>()) return nullptr;
        json scheduled = json::array();
        for (const auto& n : world.Service<engine::INotifications>().Scheduled()) {
            scheduled.push_back({{"id", n.IntentData}, {"title", n.Title}, {"body", n.Body},
                                 {"fire_local", localText(n.FireLocal)}});
        }
        return {{"scheduled", scheduled}};
    });
}

}  // namespace vellmoor::sim
