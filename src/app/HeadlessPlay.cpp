/*
 * Plays levels by sending text commands to the simulation harness and writes a short account of
 * each one. Run sets up the harness and a Player, then calls playLevel in a loop; every decision
 * and printed number comes from the JSON snapshot that Player takes after each command. A step
 * that fails throws SimError, which ends the whole run with status 1.
 */
#include "src/app/HeadlessPlay.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimHarness.h"
#include "engine/backend/headless/SimRegistry.h"
#include "engine/log/Log.h"
#include "src/app/GameIdentity.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace vellmoor::app {
namespace {

using nlohmann::json;

// A level's items are few; a level that needs more taps than this is not being won.
constexpr int MAX_TAPS_PER_LEVEL = 32;

// The items still to find: the list in search shrinks as items are found.
int itemsLeft(const json& snapshot) {
    // Without a scene nothing counts as left, which also ends the tapping loop in playLevel.
    if (!snapshot.contains("scene")) return 0;
    int left = 0;
    for (const json& item : snapshot["scene"]["in_search"]) {
        // An entry with no "found" field counts as still to find.
        if (!item.value("found", false)) ++left;
    }
    return left;
}

// "the apple, the egg and the cup"
std::string listOf(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three names, i = 1 puts ", " before its name and i = 2, the last, puts " and "; a
        // single name gets no separator.
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += "the " + names[i];
    }
    return out;
}

// Only exactly 1 takes the singular, so zero gives "0 stars".
std::string plural(long long count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

// Drives the harness as a player would and keeps the latest snapshot to tell what they saw.
class Player final {
public:
    explicit Player(engine::SimHarness& harness) : mHarness(harness) {}

    // Replaces the snapshot, so references obtained from Last() or State() before the call must
    // not be used after it.
    void Do(const std::string& command) {
        mHarness.RunLine(++mLine, command);
        mLast = mHarness.Snapshot(nullptr, true);
    }
    const json& Last() const { return mLast; }
    const json& State() const { return mLast["state"]; }

private:
    engine::SimHarness& mHarness;
    json mLast;
    int mLine = 0;
};

// Expects a level to be starting and ends by starting the next, whose arrival the next call, or
// Run after the last level, waits for.
void playLevel(Player& player, std::ostream& out) {
    player.Do("wait_until state.game_state == InGame 15");
    player.Do("wait 1.5");
    // scene and row point into the current snapshot and are used up before the next Do; what is
    // needed later is copied into plain values.
    const json& scene = player.Last()["scene"];
    const json& row = player.Last()["row"];
    const int level = player.State().value("level", 0);
    const int coinsBefore = player.State().value("coins", 0);
    const double startedAt = player.Last().value("game_time", 0.0);
    const int timeLimit = row.value("time", 0);
    const std::size_t itemCount = scene["at_start"].size();
    out << fmt::format("Level {}: the {}, {} to find, {}.\n", level, scene.value("name", std::string("scene")),
                       plural(static_cast<long long>(itemCount), "item", "items"),
                       timeLimit > 0 ? fmt::format("{} s on the clock", timeLimit) : std::string("no time limit"));

    std::vector<std::string> found;
    for (int taps = 0; itemsLeft(player.Last()) > 0; ++taps) {
        // Up to 32 taps are made; if items are still left after them, the run stops instead of
        // looping forever.
        if (taps == MAX_TAPS_PER_LEVEL) throw engine::SimError("the level's items do not run out");
        // Copied before the tap, because the snapshot that holds it is replaced by Do.
        const std::string name = player.Last()["scene"]["in_search"][0].value("name", std::string());
        player.Do("tap_item #0");
        player.Do("wait 1.2");
        found.push_back(name);
    }
    // Includes the wait after each tap, not just the searching.
    const double tookSeconds = player.Last().value("game_time", 0.0) - startedAt;
    const int stars = player.State().value("stars", 0);
    out << fmt::format("  Found {} in {:.1f} s ({} of {} items), {}.\n", listOf(found), tookSeconds, found.size(),
                       itemCount, plural(stars, "star", "stars"));

    player.Do("wait_until screens.top == FinishScreen 15");
    player.Do("wait 6");
    player.Do("press FinishScreen/closeBtn");
    player.Do("wait_until screens.top == StartPauseScreen 15");
    // Read once StartPauseScreen is on top, after the finish screen was closed; with 100 coins at
    // the level's start and 150 here, the line says +50.
    const json& state = player.State();
    out << fmt::format("  Solved: +{} coins. Now {} coins, {} of {} lives, {}.\n",
                       state.value("coins", 0) - coinsBefore, state.value("coins", 0), state.value("lives", 0),
                       state.value("life_max", 0), plural(state.value("hints", 0), "hint", "hints"));
    player.Do("wait 2");
    player.Do("press StartPauseScreen/startContinueBtn");
}

}  // namespace

int HeadlessPlay::Run(engine::SimRegistry& registry, std::ostream& out, const std::filesystem::path& dataFolder,
                      const std::vector<std::string>& settingOverrides) {
    engine::SimOptions options;
    options.DataFolder = dataFolder;
    options.Package = GameIdentity::InstalledPackage().string();
    options.Identity = GameIdentity::Get();
    options.SettingOverrides = settingOverrides;
    engine::SimHarness harness(registry, options);
    engine::Log::SetConsole(nullptr);  // the player's account below replaces the log
    Player player(harness);
    out << fmt::format("No display: playing {} levels headless, as a player would, on a 1280x720 screen.\n", LEVELS);
    int status = 0;
    try {
        player.Do("screen 1280 720");
        player.Do("start");
        for (int level = 0; level < LEVELS; ++level) playLevel(player, out);
        // The last playLevel has already pressed the button for one more level, so its number is
        // reported before quitting.
        player.Do("wait_until state.game_state == InGame 15");
        out << fmt::format("Level {} is on the screen; the game saves and stops here.\n",
                           player.State().value("level", 0));
        player.Do("quit");
    } catch (const engine::SimError& e) {
        out << "  failed: " << e.what() << '\n';
        status = 1;
    }
    // Reached after success and after a SimError alike, so the log goes to stderr again in both
    // cases.
    engine::Log::SetConsole(stderr);
    out << (status == 0 ? fmt::format("Played {} levels headless.\n", LEVELS) : std::string("The headless play stopped.\n"));
    return status;
}

}  // namespace vellmoor::app
