// One save of 20 changed keys: the cost of a focus-loss save of the game state.
#include "bench/BenchMain.h"
#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The store lives in a fresh folder that mkdtemp names by overwriting the six X in place, so the
// path has to be a writable string.
void BM_SaveTwentyRows(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "vellmoor-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        // The inner block destroys the store before remove_all deletes the folder that it was
        // opened in.
        auto prefs = engine::SqlitePrefs::OpenIn(folder);
        int round = 0;
        for (auto _ : state) {
            ++round;
            // Adding the round makes every value differ from the last save: key 4 holds 6 in round
            // 2 and 7 in round 3.
            for (int i = 0; i < 10; ++i) prefs->SetInt("vellmoor_int_" + std::to_string(i), round + i);
            for (int i = 0; i < 10; ++i) prefs->SetString("vellmoor_str_" + std::to_string(i), std::to_string(round));
            if (!prefs->Save()) state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveTwentyRows)->Unit(benchmark::kMicrosecond);

}  // namespace

VELLMOOR_BENCH_MAIN("One save of 20 changed keys to the SQLite preferences store (a focus-loss save); read Time per save.")
