/*
 * Adds an "ads" command and an "ads" snapshot section to the simulation. The command writes to a
 * Script shared with the composition hook, which builds a simulated ad network from it at launch;
 * once a network is live, the command also reaches it directly. The snapshot reports ad shows and
 * the banner state, and a dump listener moves the mark from which the next dump starts.
 */
#include "src/sim/AdsSim.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/core/World.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "src/ads/AdsManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <span>

namespace vellmoor::sim {

using ads::AdsManager;
namespace {

using nlohmann::json;

// How many ad shows earlier dumps reported: a dump lists only the shows since the previous one.
struct DumpedShows final {
    std::size_t Count = 0;
};

// Settings gathered for the network to be built at launch. An empty optional means the command did
// not set that value, so the network's own default stays. The arrays are indexed by the numeric
// value of AdFormat.
struct Script {
    bool SdkOk = true;
    std::array<std::optional<bool>, 3> Fill;
    std::array<std::optional<double>, 3> LoadSeconds;
    std::deque<sdk::ViewerAction> Next;
};

sdk::AdFormat kindOf(const engine::SimArgs& args, std::size_t index) {
    const std::string& kind = args.Choice(index, {"rewarded", "interstitial", "banner"});
    if (kind == "rewarded") return sdk::AdFormat::Rewarded;
    if (kind == "interstitial") return sdk::AdFormat::Interstitial;
    return sdk::AdFormat::Banner;
}

// Checks a whole command before it changes anything; the results of Choice and NonNegative are
// dropped because just their checks matter here.
void validate(const engine::SimArgs& args) {
    const std::string& what = args.Choice(0, {"sdk", "fill", "load_seconds", "next"});
    // The count includes the setting's name: "sdk ok" is 2 and "fill rewarded true" is 3, while
    // the error message leaves the name out and reports 1 or 2.
    const std::size_t expected = what == "sdk" || what == "next" ? 2 : 3;
    if (args.Size() != expected) throw engine::SimError("ads " + what + " takes " + std::to_string(expected - 1) + " arguments");
    if (what == "sdk") args.Choice(1, {"ok", "fail"});
    if (what == "fill") {
        kindOf(args, 1);
        args.Choice(2, {"true", "false"});
    }
    if (what == "load_seconds") {
        kindOf(args, 1);
        args.NonNegative(2);
    }
    if (what == "next") args.Choice(1, {"watch", "cancel", "click", "click_reward", "fail"});
}

// Gives null when the harness is not running, has no ad network or has one of another type. The
// command then has just the script to write to.
sdk::SimulatedAdNetwork* liveNetwork(engine::SimHarness& harness) {
    if (!harness.IsRunning()) return nullptr;
    auto& world = harness.GetWorld();
    return world.HasService<sdk::IAdNetwork>() ? dynamic_cast<sdk::SimulatedAdNetwork*>(&world.Service<sdk::IAdNetwork>())
                                               : nullptr;
}

}  // namespace

void AdsSim::Register(engine::SimRegistry& registry) {
    // Shared ownership keeps the script alive after Register returns, as both the composition hook
    // and the command hold it.
    auto script = std::make_shared<Script>();
    // The earlier composition is captured before this one replaces it, and is called at the end of
    // the hook.
    registry.SetComposition([script, inner = registry.GetComposition()](engine::World& world,
                                                                         const engine::LaunchSettings& launch) {
        auto network = std::make_unique<sdk::SimulatedAdNetwork>(world);
        network->SetStartSucceeds(script->SdkOk);
        for (int k = 0; k < 3; ++k) {
            auto& behaviour = network->Behaviour(static_cast<sdk::AdFormat>(k));
            if (script->Fill[k]) behaviour.Fill = *script->Fill[k];
            if (script->LoadSeconds[k]) behaviour.LoadSeconds = *script->LoadSeconds[k];
        }
        // The queue is emptied as it is handed over, so a second launch does not replay these
        // actions; the sdk, fill and load time settings stay and apply again.
        for (sdk::ViewerAction action : std::exchange(script->Next, {})) network->QueueViewerAction(action);
        world.ProvideService<sdk::IAdNetwork>(std::move(network));
        // Runs after the ad network is provided, so the wrapped composition can already find the
        // service.
        if (inner) inner(world, launch);
    });

    engine::SimCommandSpec spec;
    spec.Phase = engine::SimPhase::Anytime;
    // These bounds allow 2 or 3 arguments for any setting; validate ties the exact count to the
    // setting named.
    spec.MinArgs = 2;
    spec.MaxArgs = 3;
    spec.Validate = &validate;
    spec.Run = [script](engine::SimHarness& harness, const engine::SimArgs& args) -> std::optional<json> {
        validate(args);
        const std::string& what = args.Text(0);
        sdk::SimulatedAdNetwork* live = liveNetwork(harness);
        if (what == "next") {
            // The result is dereferenced unchecked, relying on validate having limited the word to
            // its five choices.
            const sdk::ViewerAction action = *sdk::ParseViewerAction(args.Text(1));
            if (live != nullptr) {
                live->QueueViewerAction(action);
            } else {
                script->Next.push_back(action);
            }
            return std::nullopt;
        }
        if (what == "sdk") {
            // The start result is handed to the network when it is built, so a change after that
            // is refused rather than ignored.
            if (live != nullptr) throw engine::SimError("ads sdk is set before start");
            script->SdkOk = args.Text(1) == "ok";
            return std::nullopt;
        }
        // Fill and load time also change a running network: they count from its next load.
        const sdk::AdFormat kind = kindOf(args, 1);
        const auto k = static_cast<std::size_t>(kind);
        // The script is updated even while a network is live, so the next launch begins with the
        // same value.
        if (what == "fill") script->Fill[k] = args.Text(2) == "true";
        if (what == "load_seconds") script->LoadSeconds[k] = args.NonNegative(2);
        if (live != nullptr && what == "fill") live->Behaviour(kind).Fill = *script->Fill[k];
        if (live != nullptr && what == "load_seconds") live->Behaviour(kind).LoadSeconds = *script->LoadSeconds[k];
        return std::nullopt;
    };
    registry.AddCommand("ads", std::move(spec));

    registry.AddSnapshotSection("ads", [](engine::World& world) -> json {
        // Without an ad network the section is null, which differs from an empty list of shows.
        if (!world.HasService<sdk::IAdNetwork>()) return nullptr;
        json shows = json::array();
        const auto& records = AdsManager::ShowRecords();
        // The minimum keeps subspan within the records if there are fewer than the mark says. With
        // a mark of 2 and 5 records, the last 3 are listed.
        const std::size_t from = std::min(world.Static<DumpedShows>().Count, records.size());
        for (const AdsManager::ShowRecord& show : std::span(records).subspan(from)) {
            shows.push_back({{"placement", ToString(show.Placement)},
                             {"kind", ToString(show.Kind)},
                             {"result", ToString(show.Result)}});
        }
        json out = {{"shows", shows}};
        // The banner field appears just for the simulated network, as another type has no such
        // state to ask here.
        if (auto* network = dynamic_cast<sdk::SimulatedAdNetwork*>(&world.Service<sdk::IAdNetwork>())) {
            out["banner"] = network->Banner().OnScreen() ? "shown" : "hidden";
        }
        return out;
    });
    // The mark moves here and not in the section above, so building the section does not itself
    // use up the shows it lists.
    registry.AddDumpListener([](engine::World& world) { world.Static<DumpedShows>().Count = AdsManager::ShowRecords().size(); });
}

}  // namespace vellmoor::sim
