/*
 * Builds the level tables from the scene bundles. It loads the scenes first, then walks the
 * authored levels in order, choosing scene, mode, difficulty, layout and time for each, and takes
 * the tutorial items from the pool those choices select. Rows collect in memory and go out as one
 * file whenever a window fills; the base table follows last. A single seeded generator feeds the
 * choices, so adding or removing one draw shifts the rows of the levels after it.
 */
#include "tools/content/LevelTableWriter.h"

#include "engine/core/Random.h"
#include "tools/content/LevelTablesCheck.h"
#include "tools/content/Package.h"
#include "tools/content/SceneBuilder.h"
#include "tools/content/SceneBundle.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace vellmoor::content {

namespace {

using ordered = nlohmann::ordered_json;

// The first scene teaches; each later level draws, seeded, from the scenes that none of the
// levels just before it showed.
const std::vector<std::string> SCENES = {"Kitchen", "Study",  "Bedroom", "Workshop",   "Lounge",  "Bathroom",
                                         "Office",  "Attic",  "Garage",  "Greenhouse", "Library", "Compartment"};

constexpr int TIMER_TUTORIAL_LEVEL = 4;
constexpr int HINT_TUTORIAL_LEVEL = 6;
constexpr int FIRST_SILHOUETTE_LEVEL = 10;
constexpr int FIRST_BOMB_LEVEL = 15;

// The bomb test comes first, so it wins where both patterns meet: level 40 satisfies 40 % 5 == 0
// and 40 % 6 == 4 and becomes a bomb level. Level 10 also divides by 5 but lies below the first
// bomb level, so it is a silhouette level.
std::string modeOf(int level) {
    if (level >= FIRST_BOMB_LEVEL && level % 5 == 0) return "bomb";
    if (level >= FIRST_SILHOUETTE_LEVEL && level % 6 == 4) return "silhouette";
    return "standart";
}

// Up to level 30 the generator is not touched; beyond that each call uses one draw.
int diffOf(int level, engine::Random& rng) {
    if (level <= 30) return 1;
    if (level <= 100) return rng.Value() < 0.25f ? 1 : 2;
    return rng.Value() < 0.3f ? 2 : 3;
}

}  // namespace

std::string LevelTableWriter::WindowPath(int firstLevel) {
    return fmt::format("{0}/LevelSettings_{1}_{2}", FOLDER, firstLevel, firstLevel + WINDOW - 1);
}

int LevelTableWriter::Write(const std::string& packageDir, std::uint64_t seed, std::ostream& log) {
    std::string error;
    auto package = Package::Open(packageDir, error);
    if (!package) {
        log << "[LevelTableWriter] " << error << "\n";
        return 1;
    }
    std::map<std::string, SceneDocument> scenes;
    for (const std::string& name : SCENES) {
        auto bundle = SceneBundle::Load(*package, name, error);
        if (!bundle) {
            log << "[LevelTableWriter] " << error << " (run vellmoor-content build first)\n";
            return 1;
        }
        // Every scene is loaded before the first table is written, so a bundle that fails to load
        // leaves the existing tables as they were.
        scenes.emplace(name, std::move(bundle->Document));
    }
    engine::Random rng(seed * 7919 + 17);
    std::vector<std::string> recent;  // the scenes of the last levels, newest last
    ordered rows = ordered::array();
    for (int level = 1; level <= AUTHORED_LEVELS; ++level) {
        std::vector<std::string> free;
        for (const std::string& s : SCENES) {
            if (std::find(recent.begin(), recent.end(), s) == recent.end()) free.push_back(s);
        }
        // Range's upper bound has to be exclusive here, since free.size() is one past the last
        // index. The list cannot run empty: at most 5 of the 12 scenes are held back.
        const std::string scene = level == 1 ? SCENES.front() : free[static_cast<std::size_t>(rng.Range(0, static_cast<int>(free.size())))];
        recent.push_back(scene);
        // After this line at most SCENE_REPEAT_GAP - 1 = 5 scenes remain. A scene shown at level 1
        // is therefore barred from levels 2 to 6 and can return at level 7, the smallest distance
        // checkSceneOrder accepts.
        if (static_cast<int>(recent.size()) >= LevelTablesCheck::SCENE_REPEAT_GAP) recent.erase(recent.begin());
        std::string mode = modeOf(level);
        bool silhouette = mode == "silhouette";
        // Silhouette levels take difficulty and layout by rule and make no draw for either.
        int diff = silhouette ? (level <= 60 ? 1 : 2) : diffOf(level, rng);
        int layout = silhouette ? 1 : 1 + rng.Range(0, 2);
        int time = level < TIMER_TUTORIAL_LEVEL ? 0 : -1;
        // Level 165 works out as 150 - 135 * 75 / 270 = 112.5, which is 22.5 steps of 5, rounded
        // to 23 and so 115 s; as a bomb level it gets 130 s.
        if (level > 30) {
            // 150 s at level 31 down to 75 s at level 300, in steps of 5; bombs get 15 s more.
            time = static_cast<int>(std::lround((150.0 - (level - 30) * 75.0 / 270.0) / 5.0)) * 5 + (mode == "bomb" ? 15 : 0);
        }
        auto pool = scenes[scene].Pool(silhouette, diff, layout);
        ordered row;
        row["lvl"] = level;
        row["scene"] = scene;
        row["mode"] = mode;
        row["diff"] = diff;
        row["layout"] = layout;
        row["time"] = time;
        row["tutortimer"] = level == TIMER_TUTORIAL_LEVEL ? 1 : 0;
        row["tutorhint"] = level == HINT_TUTORIAL_LEVEL ? 1 : 0;
        // The modulo picks the second item, or the first when the pool holds just one; the empty
        // test before it prevents a division by zero.
        row["tutorhintitem"] = level == HINT_TUTORIAL_LEVEL && !pool.empty() ? pool[1 % pool.size()]->ItemName : "";
        row["tutorbomb"] = level == FIRST_BOMB_LEVEL ? 1 : 0;
        row["bombindx"] = level == FIRST_BOMB_LEVEL ? 0 : -1;
        row["tutorsilhouette"] = level == FIRST_SILHOUETTE_LEVEL ? 1 : 0;
        row["tutorswipe"] = level == 2 ? 1 : 0;
        row["tutorItem"] = level == 1 && !pool.empty() ? pool[0]->ItemName : "";
        rows.push_back(std::move(row));
        // Rows are written only when a window is full, so AUTHORED_LEVELS must stay a multiple of
        // WINDOW or the last rows would be dropped.
        if (level % WINDOW == 0) {
            ordered file;
            file["LevelsDiff"] = std::move(rows);
            // The array was moved into the file object, so it is set to a fresh array before the
            // next window.
            rows = ordered::array();
            std::string text = file.dump(1) + "\n";
            std::string path = (std::filesystem::path(packageDir) / (WindowPath(level - WINDOW + 1) + ".json")).string();
            if (!WriteFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()))) {
                log << "[LevelTableWriter] cannot write " << path << "\n";
                return 1;
            }
            log << "[LevelTableWriter] wrote " << path << "\n";
        }
    }

    ordered base;
    base["SceneNames"] = SCENES;
    ordered diffs = ordered::array();
    for (const PoolSpec& pool : SceneBuilder::Pools()) {
        if (pool.Silhouette) continue;
        // Each search pool gives one entry, whose flag tells whether a silhouette pool with the
        // same difficulty and layout exists.
        bool hasSet = std::any_of(SceneBuilder::Pools().begin(), SceneBuilder::Pools().end(), [&](const PoolSpec& p) {
            return p.Silhouette && p.Diff == pool.Diff && p.Layout == pool.Layout;
        });
        diffs.push_back({{"diff", pool.Diff}, {"layout", pool.Layout}, {"silhouette", hasSet ? 1 : 0}});
    }
    base["Diffs"] = std::move(diffs);
    // The library turns a braced list into an object when each element is a pair starting with a
    // string, and into an array otherwise; hence an array of four objects.
    base["Modes"] = {{{"mode", "standart"}, {"timeMin", 75}, {"timeMax", 120}},
                     {{"mode", "standart"}, {"timeMin", 75}, {"timeMax", 120}},
                     {{"mode", "bomb"}, {"timeMin", 90}, {"timeMax", 135}},
                     {{"mode", "silhouette"}, {"timeMin", 90}, {"timeMax", 120}}};
    std::string text = base.dump(1) + "\n";
    std::string path = (std::filesystem::path(packageDir) / FOLDER / "LevelSettingsBase.json").string();
    if (!WriteFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()))) {
        log << "[LevelTableWriter] cannot write " << path << "\n";
        return 1;
    }
    log << "[LevelTableWriter] wrote " << path << "\n";
    return 0;
}

}  // namespace vellmoor::content
