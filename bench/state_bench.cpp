// Start-up of the game state and the level table's window loads.
//
//   BM_InitWithLevelInProgress  GlobalGameData::Init on a store that holds a level in progress
//                               (configuration, catalogue, version check, cohort, restore)
//   BM_GetLevelAcrossWindowChange  one GetLevel that replaces the held window of 50 rows; must
//                               stay under 2 ms
#include "bench/BenchMain.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/io/FolderResources.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "src/state/GlobalGameData.h"
#include "src/state/LevelSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

using vellmoor::state::GlobalGameData;

// Gives fixed answers, so the locale, version and ids that the game state sees do not vary with
// the machine running the benchmark. Vibrate does nothing and OpenUrl reports failure.
class BenchDevice final : public engine::IDevice {
public:
    engine::DeviceLocale Locale() const override { return {"en", "US", ""}; }
    engine::ScreenInfo Screen() const override { return {}; }
    void Vibrate(int) override {}
    std::string AppVersion() const override { return "1.0.0"; }
    std::string AppIdentifier() const override { return "bench"; }
    std::string DeviceId() const override { return "bench"; }
    std::filesystem::path DataFolder() const override { return std::filesystem::temp_directory_path(); }
    bool OpenUrl(const std::string&) override { return false; }
};

// Builds a world on a manual clock, with fixture resources, the fixed device and an in-memory
// store already holding a level in progress. The benchmarks hand this world to no one: Init and
// GetLevel are static calls that take none, so the caller simply keeps it alive while they run.
std::unique_ptr<engine::World> makeWorld() {
    auto world = std::make_unique<engine::World>(std::make_unique<engine::ManualClock>());
    world->ProvideService<engine::IResources>(
        std::make_unique<engine::FolderResources>(std::string(VELLMOOR_SOURCE_DIR) + "/tests/src/state/fixtures"));
    world->ProvideService<engine::IDevice>(std::make_unique<BenchDevice>());
    auto prefs = std::make_unique<engine::MemoryPrefs>();
    // Equal to what BenchDevice::AppVersion returns, so the saved version and the running one
    // agree.
    prefs->SetString(vellmoor::state::GlobalGameData::SAVEDATA_APP_VER, "1.0.0");
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_CONFIG_VER, 3);
    prefs->SetString(vellmoor::state::GlobalGameData::SAVEDATA_INSTALL_DATE, "0");
    // Taken from the world's own clock rather than the system's, so the last session is stamped
    // with the very time that the clock shows.
    prefs->SetString(vellmoor::state::GlobalGameData::SAVEDATA_LAST_DAY_SESSION, world->Clock().UtcNow().ToTicksString());
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_GAME_STATE, 0);
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_LEVEL, 60);
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_COINS_COUNTER, 420);
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_LIFE_COUNTER, 2);
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_STARS, 17);
    // BM_InitWithLevelInProgress looks for this 41 after Init to prove that the level was
    // restored.
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_TIMER, 41);
    prefs->SetString(vellmoor::state::GlobalGameData::SAVEDATA_CURGAME_SCENENAME, "scene_0");
    prefs->SetString(vellmoor::state::GlobalGameData::SAVEDATA_CURGAME_MODE, "standart");
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_CURGAME_DIFF, 2);
    prefs->SetInt(vellmoor::state::GlobalGameData::SAVEDATA_CURGAME_LAYOUT, 1);
    world->ProvideService<engine::IPrefs>(std::move(prefs));
    return world;
}

void BM_InitWithLevelInProgress(benchmark::State& state) {
    engine::Log::SetConsole(nullptr);
    for (auto _ : state) {
        // Only Init is timed. Building the world and tearing it down happen while the timer is
        // paused, and each iteration gets a new world and store.
        state.PauseTiming();
        auto world = makeWorld();
        bool done = false;
        state.ResumeTiming();
        // No frame is stepped here, so Init must complete within this call for done to be set when
        // it is checked below.
        vellmoor::state::GlobalGameData::Init().Then([&done] { done = true; });
        state.PauseTiming();
        if (!done || vellmoor::state::GlobalGameData::Timer() != 41) throw std::runtime_error("Init did not restore the level");
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitWithLevelInProgress)->Unit(benchmark::kMicrosecond);

void BM_GetLevelAcrossWindowChange(benchmark::State& state) {
    engine::Log::SetConsole(nullptr);
    auto world = makeWorld();
    int level = 50;
    for (auto _ : state) {
        // Starting from 50, the calls ask for levels 51, 50, 51 and so on, crossing the same
        // window edge back and forth.
        level = level == 50 ? 51 : 50;  // every call replaces the window
        // Keeps the compiler from dropping a call whose result is otherwise unused.
        benchmark::DoNotOptimize(vellmoor::state::LevelSettings::GetLevel(level));
    }
}
BENCHMARK(BM_GetLevelAcrossWindowChange)->Unit(benchmark::kMicrosecond);

}  // namespace

VELLMOOR_BENCH_MAIN("Game-state start-up and level-table window loads; read Time per call (a window change must stay under 2 ms).")
