#include "src/app/HeadlessPlay.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace vellmoor {
namespace {

using nlohmann::json;

// A level's items are few; a level that needs more taps than this is not being won.
constexpr int MAX_TAPS_PER_LEVEL = 32;

int itemsLeft(const json& snapshot) {
    if (!snapshot.contains("scene")) return 0;
    int left = 0;
    for (const json& item : snapshot["scene"]["in_search"]) {
        if (!item.value("found", false)) ++left;
    }
    return left;
}

std::string describe(const json& snapshot) {
    std::string line = fmt::format("frame {}", snapshot.value("frame", 0));
    if (snapshot.contains("state")) {
        const json& state = snapshot["state"];
        line += fmt::format(", level {}, coins {}, lives {}, hints {}, stars {}", state.value("level", 0),
                            state.value("coins", 0), state.value("lives", 0), state.value("hints", 0),
                            state.value("stars", 0));
    }
    if (snapshot.contains("scene")) {
        line += fmt::format(", scene {}, {} of {} items left", snapshot["scene"].value("name", std::string()),
                            itemsLeft(snapshot), snapshot["scene"]["in_search"].size());
    }
    if (snapshot.contains("screens") && snapshot["screens"].contains("top")) {
        line += ", screen " + snapshot["screens"]["top"].get<std::string>();
    }
    return line;
}

class Player final {
public:
    Player(engine::SimHarness& harness, std::ostream& out) : mHarness(harness), mOut(out) {}

    void Do(const std::string& command) {
        mHarness.RunLine(++mLine, command);
        mLast = mHarness.Snapshot(nullptr, true);
        mOut << "> " << command << "\n  " << describe(mLast) << '\n';
    }
    const json& Last() const { return mLast; }

private:
    engine::SimHarness& mHarness;
    std::ostream& mOut;
    json mLast;
    int mLine = 0;
};

void playLevel(Player& player) {
    player.Do("wait_until state.game_state == InGame 15");
    player.Do("wait 1.5");
    for (int taps = 0; itemsLeft(player.Last()) > 0; ++taps) {
        if (taps == MAX_TAPS_PER_LEVEL) throw engine::SimError("the level's items do not run out");
        player.Do("tap_item #0");
        player.Do("wait 1.2");
    }
    player.Do("wait_until screens.top == FinishScreen 15");
    player.Do("wait 6");
    player.Do("press FinishScreen/closeBtn");
    player.Do("wait_until screens.top == StartPauseScreen 15");
    player.Do("wait 2");
    player.Do("press StartPauseScreen/startContinueBtn");
}

}  // namespace

int HeadlessPlay::Run(engine::SimRegistry& registry, std::ostream& out, const std::filesystem::path& dataFolder) {
    engine::SimOptions options;
    options.DataFolder = dataFolder;
    engine::SimHarness harness(registry, options);
    engine::Log::SetConsole(nullptr);  // each step is told below instead
    Player player(harness, out);
    int status = 0;
    try {
        player.Do("screen 1280 720");
        player.Do("start");
        for (int level = 0; level < LEVELS; ++level) playLevel(player);
        player.Do("wait_until state.game_state == InGame 15");
        player.Do("quit");
    } catch (const engine::SimError& e) {
        out << "  failed: " << e.what() << '\n';
        status = 1;
    }
    engine::Log::SetConsole(stderr);
    out << (status == 0 ? fmt::format("Played {} levels headless.\n", LEVELS) : std::string("The headless play stopped.\n"));
    return status;
}

}  // namespace vellmoor
