/*
 * Checks the level tables in the package and reports each problem through CheckedPackage::Fail,
 * carrying on where it can so that one run shows many problems. The window pass validates rows
 * from the outside in: shape, level number, field types, mode, scene, then pool. Each stage relies
 * on the one before it, and a row that fails an early stage skips the rest. Scene names gathered
 * on the way are compared for spacing once all windows are read. The base table pass first
 * collects the modes and difficulty pairs, then tries those pairs against every listed scene.
 */
#include "tools/content/LevelTablesCheck.h"

#include "engine/text/AsciiCase.h"
#include "tools/content/LevelTableWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vellmoor::content {

namespace {

using json = nlohmann::json;

const char* const BASE = "platforms/android/diffs/LevelSettingsBase.json";
// The spelling must match the strings that LevelTableWriter puts into the rows, including
// "standart".
const std::set<std::string> MODES = {"standart", "bomb", "silhouette"};

// No scene shows again within SCENE_REPEAT_GAP levels; scenes[i] is the scene of level i + 1 (""
// where the row is broken).
void checkSceneOrder(CheckedPackage& package, const std::vector<std::string>& scenes) {
    std::map<std::string, int> last;  // lower-cased scene → last level that shows it
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // A broken row has no scene to compare, but it still takes up its level, so the distances
        // around it stay right.
        if (scenes[i].empty()) continue;
        const int level = static_cast<int>(i) + 1;
        auto [it, fresh] = last.emplace(engine::ToLowerAscii(scenes[i]), level);
        // emplace leaves an existing entry alone, so it->second is still the earlier level here.
        // With a gap of 6, a scene at levels 3 and 8 fails (8 - 3 = 5) and one at 3 and 9 passes.
        // The file named is the later level's window: level 73 gives 73 - 72 % 50 = 51.
        if (!fresh && level - it->second < LevelTablesCheck::SCENE_REPEAT_GAP) {
            package.Fail(
                LevelTableWriter::WindowPath(level - (level - 1) % LevelTableWriter::WINDOW) +
                    ".json",
                fmt::format("level {}: scene \"{}\" already shown at level {}, within {} levels",
                            level, scenes[i], it->second, LevelTablesCheck::SCENE_REPEAT_GAP));
        }
        // Moves the entry on to this level even after a failure, so a third showing is measured
        // from the second and not from the first.
        it->second = level;
    }
}

// The row's pool in its scene: within the search list, its items each once and all findable,
// and the bomb and the tutorials on items and levels that can carry them. False when the scene
// has no such pool.
bool checkPool(CheckedPackage& package, const std::string& file, const std::string& where,
               const json& row, const std::string& mode, const SceneDocument* doc) {
    bool silhouette = mode == "silhouette";
    // The caller has already checked the field types; value() would throw on a field that is
    // present with a type it cannot convert. An absent field counts as 0.
    int diff = row.value("diff", 0), layout = row.value("layout", 0);
    auto pool = doc->Pool(silhouette, diff, layout);
    std::string poolName = PoolPattern(silhouette, diff, layout);
    if (pool.empty()) {
        package.Fail(file, where + (silhouette ? "silhouette level, but scene \"" : "scene \"") +
                               doc->Name + "\" has no " +
                               (silhouette ? "silhouette set " : "items in pool ") + poolName);
        return false;
    }
    // From here on a problem is reported without leaving the function, so an oversized pool still
    // has its items, bomb and tutorials checked.
    if (static_cast<int>(pool.size()) > LevelTablesCheck::SEARCH_SLOTS) {
        package.Fail(
            file,
            where +
                fmt::format(
                    "pool {} of \"{}\" holds {} items, more than the {} slots of the search list",
                    poolName, doc->Name, pool.size(), LevelTablesCheck::SEARCH_SLOTS));
    }
    std::set<std::string> names;
    // Names are compared in lower case, so "Cup" and "cup" count as the same item.
    for (const SceneHiddenItem* h : pool) {
        if (!names.insert(engine::ToLowerAscii(h->ItemName)).second)
            package.Fail(file, where + "pool " + poolName + " holds \"" + h->ItemName + "\" twice");
    }
    int open = static_cast<int>(std::count_if(
        pool.begin(), pool.end(), [](const SceneHiddenItem* h) { return !h->IsClosed; }));
    if (open < static_cast<int>(pool.size()))
        package.Fail(file,
                     where + "pool " + poolName + " holds a closed item, which cannot be found");
    // The item in the third place is never the bomb, whichever items land there.
    int eligible = static_cast<int>(pool.size()) >= 3 && open > 0 ? open - 1 : open;
    // -1 means that the row names no bomb. With five open items four are eligible, so 0 to 3 pass
    // and 4 fails; with two open items both are eligible and 0 and 1 pass.
    int bomb = row.value("bombindx", -1);
    if (bomb != -1 && (bomb < 0 || bomb >= eligible)) {
        package.Fail(
            file,
            where +
                fmt::format("bombindx {} must be -1 or below the {} items that can carry the bomb",
                            bomb, eligible));
    }
    if (row.value("tutorbomb", 0) == 1 && mode != "bomb")
        package.Fail(file, where + "bomb tutorial on a level that is not a bomb level");
    if (row.value("tutorsilhouette", 0) == 1 && !silhouette) {
        package.Fail(file, where + "silhouette tutorial on a level that is not a silhouette level");
    }
    // Ignores case, in line with the duplicate test above.
    auto inPool = [&](const std::string& name) {
        return std::any_of(pool.begin(), pool.end(), [&](const SceneHiddenItem* h) {
            return engine::ToLowerAscii(h->ItemName) == engine::ToLowerAscii(name);
        });
    };
    for (const char* key : {"tutorItem", "tutorhintitem"}) {
        std::string name = row.value(key, "");
        // An empty name passes here because most rows carry no tutorial item; the hint tutorial,
        // which needs one, is tested separately below.
        if (!name.empty() && !inPool(name))
            package.Fail(file, where + "\"" + key + "\" \"" + name + "\" is not an item of pool " +
                                   poolName);
    }
    if (row.value("tutorhint", 0) == 1 && row.value("tutorhintitem", "").empty()) {
        package.Fail(file, where + "hint tutorial without \"tutorhintitem\"");
    }
    // True says only that the pool exists, not that it passed the checks above.
    return true;
}

void checkWindows(CheckedPackage& package, SceneBundleCheck& scenes) {
    // One slot for each authored level, empty at first; a slot left empty makes checkSceneOrder
    // skip that level.
    std::vector<std::string> sceneOfLevel(
        static_cast<std::size_t>(LevelTableWriter::AUTHORED_LEVELS));
    for (int first = 1; first <= LevelTableWriter::AUTHORED_LEVELS;
         first += LevelTableWriter::WINDOW) {
        const int last = first + LevelTableWriter::WINDOW - 1;
        const std::string file = LevelTableWriter::WindowPath(first) + ".json";
        auto table = package.Data(file);
        if (!table || !table->contains("LevelsDiff") || !(*table)["LevelsDiff"].is_array()) {
            package.Fail(file, "missing, or not an object with a \"LevelsDiff\" array");
            // The levels of an unreadable window are not listed one by one as missing, since the
            // loop that does so is skipped too.
            continue;
        }
        std::map<int, int> seen;  // level → first row
        const json& rows = (*table)["LevelsDiff"];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const json& row = rows[i];
            std::string where = fmt::format("row {}: ", i + 1);
            // Until "lvl" is known to be an integer, messages can name only the row; afterwards
            // the prefix carries the level as well.
            if (!row.is_object() || !HasInteger(row, "lvl")) {
                package.Fail(file, where + "needs an integer \"lvl\"");
                continue;
            }
            int lvl = row["lvl"].get<int>();
            where = fmt::format("row {} (level {}): ", i + 1, lvl);
            if (lvl < first || lvl > last) {
                package.Fail(
                    file, where + fmt::format("level outside this window's {}..{}", first, last));
                continue;
            }
            // The level is recorded before the remaining checks, so a row that is broken further
            // on is not also reported as missing. On a duplicate, emplace keeps the first entry,
            // so seen[lvl] names the earlier row, and the later row is not checked further.
            if (!seen.emplace(lvl, static_cast<int>(i + 1)).second) {
                package.Fail(
                    file, where + fmt::format("level {} already given in row {}", lvl, seen[lvl]));
                continue;
            }
            // Collects every wrong type in the row before giving up on it. The value() calls
            // further down depend on this, as they would throw on a string where a number is
            // expected.
            bool typesOk = true;
            for (const char* key : {"diff", "layout", "time", "tutortimer", "tutorhint",
                                    "tutorbomb", "bombindx", "tutorsilhouette", "tutorswipe"}) {
                if (row.contains(key) && !row[key].is_number_integer()) {
                    package.Fail(file, where + "\"" + key + "\" must be an integer");
                    typesOk = false;
                }
            }
            for (const char* key : {"scene", "mode", "tutorhintitem", "tutorItem"}) {
                if (row.contains(key) && !row[key].is_string()) {
                    package.Fail(file, where + "\"" + key + "\" must be a string");
                    typesOk = false;
                }
            }
            if (!typesOk) continue;
            std::string mode = row.value("mode", "");
            // A row without "mode" reads as the empty string, which is not in the set, so the
            // field is in effect required.
            if (!MODES.count(mode)) {
                package.Fail(file,
                             where + "mode \"" + mode + "\" is not standart, bomb or silhouette");
                continue;
            }
            // An absent time counts as -1 and passes.
            if (row.value("time", -1) < -1)
                package.Fail(file, where + "\"time\" must be -1, 0 or a number of seconds");
            const SceneDocument* doc = scenes.Scene(file, where, row.value("scene", ""));
            if (!doc) continue;
            // Stored before the pool is checked, so a row with a bad pool still counts towards the
            // spacing of its scene. The document's own name is used, not the row's spelling.
            sceneOfLevel[static_cast<std::size_t>(lvl - 1)] = doc->Name;
            if (!checkPool(package, file, where, row, mode, doc)) continue;
            // These two fields are optional. The returned document is not needed; the call is made
            // for the checks on that scene.
            for (const char* key : {"scene_B", "scene_C"}) {
                if (row.contains(key) && row[key].is_string() &&
                    !row[key].get<std::string>().empty()) {
                    scenes.Scene(file, where + key + ": ", row[key].get<std::string>());
                }
            }
        }
        for (int lvl = first; lvl <= last; ++lvl) {
            if (!seen.count(lvl)) package.Fail(file, fmt::format("level {} is missing", lvl));
        }
    }
    // Has to wait for all windows, because the spacing also holds across their borders, for
    // example between levels 48 and 51.
    checkSceneOrder(package, sceneOfLevel);
}

void checkBaseTable(CheckedPackage& package, SceneBundleCheck& scenes) {
    auto base = package.Data(BASE);
    if (!base) {
        package.Fail(BASE, "missing or not a JSON object");
        return;
    }
    // Hands back a pointer into base, valid only while base lives and is unchanged, or null after
    // reporting the problem.
    auto array = [&](const char* key) -> const json* {
        auto it = base->find(key);
        if (it == base->end() || !it->is_array() || it->empty()) {
            package.Fail(BASE, std::string("\"") + key + "\" must be a non-empty array");
            return nullptr;
        }
        return &*it;
    };
    const json* names = array("SceneNames");
    if (names) {
        // Counts distinct names without regard to case, so listing a scene twice does not help to
        // reach MIN_SCENES.
        std::set<std::string> rooms;
        for (const json& n : *names) {
            if (n.is_string()) rooms.insert(engine::ToLowerAscii(n.get<std::string>()));
        }
        if (static_cast<int>(rooms.size()) < LevelTablesCheck::MIN_SCENES) {
            package.Fail(BASE, fmt::format("\"SceneNames\" lists {} scenes, fewer than {}",
                                           rooms.size(), LevelTablesCheck::MIN_SCENES));
        }
    }
    const json* diffs = array("Diffs");
    const json* modes = array("Modes");
    bool silhouetteMode = false;
    if (modes) {
        for (std::size_t i = 0; i < modes->size(); ++i) {
            const json& m = (*modes)[i];
            std::string where = fmt::format("Modes[{}]: ", i);
            std::string mode = m.is_object() ? m.value("mode", "") : "";
            if (!MODES.count(mode))
                package.Fail(BASE,
                             where + "mode \"" + mode + "\" is not standart, bomb or silhouette");
            // The order matters: both HasInteger tests come before the get calls, which would
            // throw on a missing or non-numeric field.
            if (!HasInteger(m, "timeMin") || !HasInteger(m, "timeMax") ||
                m["timeMin"].get<int>() < 0 || m["timeMin"].get<int>() > m["timeMax"].get<int>()) {
                package.Fail(BASE,
                             where + "needs integer \"timeMin\" ≤ \"timeMax\", both 0 or more");
            }
            silhouetteMode = silhouetteMode || mode == "silhouette";
        }
    }
    std::vector<std::tuple<int, int, bool>> pairs;
    if (diffs) {
        for (std::size_t i = 0; i < diffs->size(); ++i) {
            const json& d = (*diffs)[i];
            if (!HasInteger(d, "diff") || !HasInteger(d, "layout") ||
                !HasInteger(d, "silhouette")) {
                package.Fail(
                    BASE,
                    fmt::format("Diffs[{}]: needs integer \"diff\", \"layout\" and \"silhouette\"",
                                i));
                continue;
            }
            // Only the value 1 marks a pair as having silhouettes; any other integer counts as no.
            pairs.emplace_back(d["diff"].get<int>(), d["layout"].get<int>(),
                               d["silhouette"].get<int>() == 1);
        }
        // none_of is true for an empty list, so this also fires when every entry of "Diffs" was
        // malformed.
        if (silhouetteMode && std::none_of(pairs.begin(), pairs.end(),
                                           [](const auto& p) { return std::get<2>(p); })) {
            package.Fail(
                BASE, "a silhouette mode is listed but no pair of \"Diffs\" has \"silhouette\": 1");
        }
    }
    // Leaves only now, so that modes and pairs are checked even when the scene list is unusable.
    if (!names) return;
    for (std::size_t i = 0; i < names->size(); ++i) {
        std::string where = fmt::format("SceneNames[{}]: ", i);
        if (!(*names)[i].is_string() || !IsPlainName((*names)[i].get<std::string>())) {
            package.Fail(BASE, where + "not a plain scene name");
            continue;
        }
        std::string name = (*names)[i].get<std::string>();
        const SceneDocument* doc = scenes.Scene(BASE, where, name);
        if (!doc) continue;
        for (const auto& [diff, layout, silhouette] : pairs) {
            for (bool sil : {false, true}) {
                // The search pool of a pair is always required. Its silhouette pool is required
                // only when the pair is flagged and a silhouette mode is listed, so {1, 1, true}
                // asks each scene for two pools with such a mode and for one without.
                if (sil && !(silhouette && silhouetteMode)) continue;
                auto pool = doc->Pool(sil, diff, layout);
                if (pool.empty() ||
                    static_cast<int>(pool.size()) > LevelTablesCheck::SEARCH_SLOTS) {
                    package.Fail(
                        BASE,
                        where + fmt::format("scene \"{}\" pool {} holds {} items, needs 1..{}",
                                            name, PoolPattern(sil, diff, layout), pool.size(),
                                            LevelTablesCheck::SEARCH_SLOTS));
                }
            }
        }
    }
}

}  // namespace

// Neither pass stops the other, so problems in the windows do not hide those in the base table.
void LevelTablesCheck::Run(CheckedPackage& package, SceneBundleCheck& scenes) {
    checkWindows(package, scenes);
    checkBaseTable(package, scenes);
}

}  // namespace vellmoor::content
