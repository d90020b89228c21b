// Cost of one game event on the main thread: building it with its common parameters, queueing
// it, and dispatching it in a frame to both sinks (the product-analytics queue, which hands it
// to its client in the same frame, and the app-metrics sink), log line included. The clients
// are the local ones without a file writer, so only the main thread's work is measured.
#include "bench/BenchMain.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "sdk/analytics/LocalAppMetricsClient.h"
#include "sdk/analytics/LocalProductAnalyticsClient.h"
#include "src/analytics/ProductAnalyticsQueue.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/analytics/AppMetricsSink.h"
#include "src/state/GlobalGameData.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vellmoor;
using analytics::GameEventsAnalyticsManager;

/// Runs frames of the analytics World; with sendEvent, one level_start is queued per frame.
void runFrames(benchmark::State& bench, bool sendEvent) {
    engine::Log::SetConsole(nullptr);
    engine::World world(std::make_unique<engine::ManualClock>());
    world.ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
    world.Service<engine::IPrefs>().SetInt(state::GlobalGameData::SAVEDATA_CAN_SEND_AMPLITUDE, 1);
    world.Service<engine::IPrefs>().SetInt("savedata_gameplay_showed", 1);
    world.ProvideService<sdk::IProductAnalyticsClient>(std::make_unique<sdk::LocalProductAnalyticsClient>());
    world.ProvideService<sdk::IAppMetricsClient>(std::make_unique<sdk::LocalAppMetricsClient>());
    state::GlobalGameData::SetCoinsCount(120);
    state::GlobalGameData::SetLifeCount(4);

    auto& amp = world.CreateObject("AMPManager").AddComponent<analytics::ProductAnalyticsQueue>();
    analytics::AppMetricsSink metrics;
    auto& manager = world.CreateObject("GameEventsAnalyticsManager").AddComponent<GameEventsAnalyticsManager>();
    manager.SetupDI({&amp, &metrics});
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);

    for (auto _ : bench) {
        if (sendEvent) GameEventsAnalyticsManager::SendEvent__level_start(12, "Kitchen", 2, "bomb", 180);
        world.Step(1.0f / 60.0f);
    }
    if (sendEvent) bench.SetItemsProcessed(bench.iterations());
    engine::Log::SetConsole(stderr);
}

void BM_QueueAndDispatchOneEvent(benchmark::State& bench) { runFrames(bench, true); }
BENCHMARK(BM_QueueAndDispatchOneEvent);

/// The frames alone: the difference to the benchmark above is the cost of the event.
void BM_FrameWithoutEvents(benchmark::State& bench) { runFrames(bench, false); }
BENCHMARK(BM_FrameWithoutEvents);

}  // namespace

VELLMOOR_BENCH_MAIN("Main-thread cost of one game event, built, queued and dispatched to both sinks; read Time per event (lower is better).")
