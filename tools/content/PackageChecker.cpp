#include "tools/content/PackageChecker.h"

#include "tools/content/GameTextKeysCheck.h"
#include "tools/content/JsonText.h"
#include "tools/content/LevelTableWriter.h"
#include "tools/content/Png.h"
#include "tools/content/SceneBundle.h"
#include "tools/content/SceneRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace vellmoor::content {

namespace {

using json = nlohmann::json;

const char* const CONFIG = "platforms/android/GameConfig.json";
const char* const BASE = "platforms/android/diffs/LevelSettingsBase.json";
const char* const SHOP = "shop/purchase_items.json";
const char* const LANG_IDS = "loca/lang_ids.json";
const char* const REMINDERS = "pushNotifiesSets.json";

// The configuration's keys: (name, is float, has cohort variants).
struct ConfigKey {
    const char* Name;
    bool Float;
    bool Variants;
};

const std::vector<ConfigKey> CONFIG_KEYS = {
    {"RatePopupShowLevel", false, true}, {"RatePopupShowInFirstSession", false, true},
    {"AdShowIntervalInterstitial", false, true}, {"AdShowIntervalInterstitialByRewarded", false, true},
    {"BannerAdsShowAtLevel", false, true}, {"TutorEnabled", false, true}, {"LevelsConfig", false, true},
    {"WinpopupCloseButtonDelay", false, true}, {"ComboScale", false, true},
    {"AdGameNextLevelBeforeIsActive", false, false}, {"CohortAllTypes_UsersPercentage", false, false},
    {"CohortMainParamsCount", false, false}, {"StarsCoeff", true, false}, {"TimeCoeff", true, false},
    {"CoinsForReward", false, false}, {"FinishRewardMultiplierKoeff", false, false},
    {"Amplitude_UsersPercentage", false, false}, {"Amplitude_Clean", false, false}, {"VibroMistakeMS", false, false},
    {"VibroItemFoundMS", false, false}, {"VibroItemPreviewFinisAnimMS", false, false}, {"ConfigVersion", false, false},
};

const std::map<std::string, std::vector<std::string>> CONFIG_OBJECTS = {
    {"ParamsOnStart",
     {"bombSecs", "tutorBombSecs", "missClickPenalty", "hintCount", "rewardTime_standartMode", "rewardHint_standartMode",
      "rewardTime_bombMode", "rewardHint_bombMode", "LifeCount", "NextLifeSecs", "MaxLifeCount", "CoinsOnStart"}},
    {"InterstitialsLevelStart",
     {"ADStartShowOnLevel_PauseResumeRestart", "ADStartShowOnLevel_GameNextLevel", "ADStartShowOnLevel_GameRestart",
      "ADStartShowOnLevel_StartLevelStart"}},
    {"ModesTime", {"standart_time", "silhouette_time", "bomb_time"}},
};

const std::set<std::string> MODES = {"standart", "bomb", "silhouette"};

bool isInt(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number_integer();
}

bool isPlainName(const std::string& s) {
    return !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Placeholders of a text: "{n}" and "%level%", sorted.
std::string placeholders(const std::string& text) {
    static const std::regex PATTERN(R"(\{[0-9]+\}|%level%)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), PATTERN); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    std::string out;
    for (const std::string& p : found) out += p;
    return out;
}

}  // namespace

const std::vector<PackageChecker::Widget>& PackageChecker::RefillWidgets() {
    static const std::vector<Widget> widgets = {{1, "life"}, {2, "life"}, {3, "hint"}, {4, "hint"}};
    return widgets;
}

const std::vector<PackageChecker::Widget>& PackageChecker::ShopWidgets() {
    static const std::vector<Widget> widgets = {{101, "standard"}, {102, "standard"}, {103, "offer"}, {104, "ad"}};
    return widgets;
}

const std::vector<PackageChecker::TextKey>& PackageChecker::RequiredKeys() {
    static const std::vector<TextKey> keys = {
        {"key_startscreen_play_btn", "{0}"}, {"key_continue_btn", ""}, {"key_ingame_level_panel", "{0}"},
        {"key_finishscreen_descr", "{0}"}, {"key_life_full", ""}, {"key_liferefillscreen_hintcount", "{0}"},
        {"key_liferefilltimer_title", "{0}"}, {"key_lifelose_title", "{0}"}, {"key_addtimescreen_get_btn_1", "{0}"},
        {"key_addtimescreen_get_btn_2", "{0}"}, {"key_addtimescreen_get_btn_3", "{0}"},
        {"key_no_internet_panel", ""},
        {"key_no_internet_panel_no_ads", ""}, {"key_tutor_hint", ""}, {"key_tutor_silhouette", ""}, {"key_tutor_bomb", ""},
    };
    return keys;
}

std::optional<json> PackageChecker::data(const std::string& file) {
    auto text = mPackage.ReadText(file);
    if (!text) return std::nullopt;
    std::string error;
    if (!ParseJson(*text, error)) {
        fail(file, "not JSON: " + error);
        return std::nullopt;
    }
    // The game removes every line feed before mapping; check what it will see.
    std::string flat;
    for (char c : *text) {
        if (c != '\n') flat += c;
    }
    json j = json::parse(flat, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

void PackageChecker::fail(const std::string& file, const std::string& message) {
    mProblems.push_back(file + ": " + message);
}

std::vector<std::string> PackageChecker::Run() {
    mProblems.clear();
    mReminderKeys.clear();
    mScenes.clear();
    checkEntryNames();
    checkConfig();
    checkLevels();
    checkBaseTable();
    checkShop();
    checkReminders();
    checkLocalisation();
    for (std::string& problem : GameTextKeysCheck::Run(mPackage)) mProblems.push_back(std::move(problem));
    return mProblems;
}

void PackageChecker::checkConfig() {
    auto cfg = data(CONFIG);
    if (!cfg) {
        fail(CONFIG, "missing or not a JSON object");
        return;
    }
    auto number = [&](const json& o, const std::string& key, bool isFloat, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) fail(CONFIG, where + "\"" + key + "\" is missing");
        else if (isFloat ? !it->is_number() : !it->is_number_integer())
            fail(CONFIG, where + "\"" + key + "\" must be " + (isFloat ? "a number" : "an integer"));
    };
    for (const ConfigKey& k : CONFIG_KEYS) {
        number(*cfg, k.Name, k.Float, "");
        if (k.Variants) {
            number(*cfg, std::string(k.Name) + "_B", false, "");
            number(*cfg, std::string(k.Name) + "_C", false, "");
        }
    }
    for (const auto& [object, keys] : CONFIG_OBJECTS) {
        auto it = cfg->find(object);
        if (it == cfg->end() || !it->is_object()) {
            fail(CONFIG, "\"" + object + "\" must be an object");
            continue;
        }
        for (const std::string& k : keys) {
            for (const char* suffix : {"", "_B", "_C"}) number(*it, k + suffix, false, object + ".");
        }
    }
    for (const char* key : {"CohortAllTypes_UsersPercentage", "Amplitude_UsersPercentage"}) {
        if (isInt(*cfg, key) && ((*cfg)[key].get<int>() < 0 || (*cfg)[key].get<int>() > 100)) {
            fail(CONFIG, std::string("\"") + key + "\" must be a percentage 0..100");
        }
    }
}

const SceneDocument* PackageChecker::scene(const std::string& file, const std::string& where, const std::string& name) {
    if (!isPlainName(name)) {
        fail(file, where + "scene name \"" + name + "\" is not a plain name");
        return nullptr;
    }
    auto it = mScenes.find(Lower(name));
    if (it != mScenes.end()) return it->second ? &*it->second : nullptr;
    std::string error;
    auto bundle = SceneBundle::Load(mPackage, name, error);
    if (!bundle) {
        fail(file, where + "scene \"" + name + "\": " + error);
        mScenes.emplace(Lower(name), std::nullopt);
        return nullptr;
    }
    const std::string path = SceneBundle::PathOf(name);
    const SceneDocument& doc = bundle->Document;
    for (const auto& [entry, bytes] : bundle->Files) {
        if (IsUnsafeEntryName(entry)) fail(path, "entry \"" + entry + "\" lies outside the bundle");
    }
    std::map<std::string, std::optional<Image>> decoded;
    auto picture = [&](const std::string& entry) -> const Image* {
        auto it = decoded.find(entry);
        if (it == decoded.end()) {
            auto file = bundle->Files.find(entry);
            it = decoded.emplace(entry, file == bundle->Files.end() ? std::nullopt : DecodePng(file->second)).first;
        }
        return it->second ? &*it->second : nullptr;
    };
    for (const std::string& problem : SceneRules::Check(doc, picture)) fail(path, problem);
    if (Lower(doc.Name) != Lower(name)) fail(path, "holds the scene \"" + doc.Name + "\", not \"" + name + "\"");
    std::set<std::string> patches;
    for (const SceneSprite& p : doc.PatchItems) patches.insert(p.Name);
    auto sprite = [&](const std::string& entry, const std::string& owner) {
        if (!bundle->Files.count(entry)) fail(path, owner + ": picture \"" + entry + "\" is not in the bundle");
    };
    sprite(doc.BackdropSprite, "Backdrop");
    if (doc.BackdropPolygon.size() < 3) fail(path, "Backdrop: the hit polygon needs 3 or more points");
    for (const SceneHiddenItem& h : doc.HiddenItems) {
        sprite(h.Object.Sprite, h.Object.Name);
        if (h.ItemName.empty()) fail(path, h.Object.Name + ": \"itemName\" is empty");
        if (h.Polygon.size() < 3) fail(path, h.Object.Name + ": the hit polygon needs 3 or more points");
        if (!h.Companion.empty() && !patches.count(h.Companion)) {
            fail(path, h.Object.Name + ": companion \"" + h.Companion + "\" is not a patch item");
        }
    }
    for (const SceneSprite& s : doc.PassiveItems) sprite(s.Sprite, s.Name);
    for (const SceneSprite& s : doc.PatchItems) sprite(s.Sprite, s.Name);
    return &*mScenes.emplace(Lower(name), std::move(bundle->Document)).first->second;
}

void PackageChecker::checkEntryNames() {
    for (const std::string& name : mPackage.EntryNames()) {
        if (IsUnsafeEntryName(name)) fail(mPackage.Location(), "entry \"" + name + "\" lies outside the package");
    }
}

void PackageChecker::checkSceneOrder(const std::vector<std::string>& scenes) {
    std::map<std::string, int> last;  // lower-cased scene → last level that shows it
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].empty()) continue;
        const int level = static_cast<int>(i) + 1;
        auto [it, fresh] = last.emplace(Lower(scenes[i]), level);
        if (!fresh && level - it->second < SCENE_REPEAT_GAP) {
            fail(LevelTableWriter::WindowPath(level - (level - 1) % LevelTableWriter::WINDOW) + ".json",
                 fmt::format("level {}: scene \"{}\" already shown at level {}, within {} levels", level, scenes[i], it->second,
                             SCENE_REPEAT_GAP));
        }
        it->second = level;
    }
}

void PackageChecker::checkLevels() {
    std::vector<std::string> sceneOfLevel(static_cast<std::size_t>(LevelTableWriter::AUTHORED_LEVELS));
    for (int first = 1; first <= LevelTableWriter::AUTHORED_LEVELS; first += LevelTableWriter::WINDOW) {
        const int last = first + LevelTableWriter::WINDOW - 1;
        const std::string file = LevelTableWriter::WindowPath(first) + ".json";
        auto table = data(file);
        if (!table || !table->contains("LevelsDiff") || !(*table)["LevelsDiff"].is_array()) {
            fail(file, "missing, or not an object with a \"LevelsDiff\" array");
            continue;
        }
        std::map<int, int> seen;  // level → first row
        const json& rows = (*table)["LevelsDiff"];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const json& row = rows[i];
            std::string where = fmt::format("row {}: ", i + 1);
            if (!row.is_object() || !isInt(row, "lvl")) {
                fail(file, where + "needs an integer \"lvl\"");
                continue;
            }
            int lvl = row["lvl"].get<int>();
            where = fmt::format("row {} (level {}): ", i + 1, lvl);
            if (lvl < first || lvl > last) {
                fail(file, where + fmt::format("level outside this window's {}..{}", first, last));
                continue;
            }
            if (!seen.emplace(lvl, static_cast<int>(i + 1)).second) {
                fail(file, where + fmt::format("level {} already given in row {}", lvl, seen[lvl]));
                continue;
            }
            bool typesOk = true;
            for (const char* key : {"diff", "layout", "time", "tutortimer", "tutorhint", "tutorbomb", "bombindx", "tutorsilhouette",
                                    "tutorswipe"}) {
                if (row.contains(key) && !row[key].is_number_integer()) {
                    fail(file, where + "\"" + key + "\" must be an integer");
                    typesOk = false;
                }
            }
            for (const char* key : {"scene", "mode", "tutorhintitem", "tutorItem"}) {
                if (row.contains(key) && !row[key].is_string()) {
                    fail(file, where + "\"" + key + "\" must be a string");
                    typesOk = false;
                }
            }
            if (!typesOk) continue;
            std::string mode = row.value("mode", "");
            if (!MODES.count(mode)) {
                fail(file, where + "mode \"" + mode + "\" is not standart, bomb or silhouette");
                continue;
            }
            if (row.value("time", -1) < -1) fail(file, where + "\"time\" must be -1, 0 or a number of seconds");
            const SceneDocument* doc = scene(file, where, row.value("scene", ""));
            if (!doc) continue;
            sceneOfLevel[static_cast<std::size_t>(lvl - 1)] = doc->Name;
            bool silhouette = mode == "silhouette";
            int diff = row.value("diff", 0), layout = row.value("layout", 0);
            auto pool = doc->Pool(silhouette, diff, layout);
            std::string poolName = PoolPattern(silhouette, diff, layout);
            if (pool.empty()) {
                fail(file, where + (silhouette ? "silhouette level, but scene \"" : "scene \"") + doc->Name + "\" has no " +
                               (silhouette ? "silhouette set " : "items in pool ") + poolName);
                continue;
            }
            if (static_cast<int>(pool.size()) > SEARCH_SLOTS) {
                fail(file, where + fmt::format("pool {} of \"{}\" holds {} items, more than the {} slots of the search list",
                                               poolName, doc->Name, pool.size(), SEARCH_SLOTS));
            }
            std::set<std::string> names;
            for (const SceneHiddenItem* h : pool) {
                if (!names.insert(Lower(h->ItemName)).second) fail(file, where + "pool " + poolName + " holds \"" + h->ItemName + "\" twice");
            }
            int open = static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const SceneHiddenItem* h) { return !h->IsClosed; }));
            if (open < static_cast<int>(pool.size())) fail(file, where + "pool " + poolName + " holds a closed item, which cannot be found");
            // The item in the third place is never the bomb, whichever items land there.
            int eligible = static_cast<int>(pool.size()) >= 3 && open > 0 ? open - 1 : open;
            int bomb = row.value("bombindx", -1);
            if (bomb != -1 && (bomb < 0 || bomb >= eligible)) {
                fail(file, where + fmt::format("bombindx {} must be -1 or below the {} items that can carry the bomb", bomb, eligible));
            }
            if (row.value("tutorbomb", 0) == 1 && mode != "bomb") fail(file, where + "bomb tutorial on a level that is not a bomb level");
            if (row.value("tutorsilhouette", 0) == 1 && !silhouette) {
                fail(file, where + "silhouette tutorial on a level that is not a silhouette level");
            }
            auto inPool = [&](const std::string& name) {
                return std::any_of(pool.begin(), pool.end(), [&](const SceneHiddenItem* h) { return Lower(h->ItemName) == Lower(name); });
            };
            for (const char* key : {"tutorItem", "tutorhintitem"}) {
                std::string name = row.value(key, "");
                if (!name.empty() && !inPool(name)) fail(file, where + "\"" + key + "\" \"" + name + "\" is not an item of pool " + poolName);
            }
            if (row.value("tutorhint", 0) == 1 && row.value("tutorhintitem", "").empty()) {
                fail(file, where + "hint tutorial without \"tutorhintitem\"");
            }
            for (const char* key : {"scene_B", "scene_C"}) {
                if (row.contains(key) && row[key].is_string() && !row[key].get<std::string>().empty()) {
                    scene(file, where + key + ": ", row[key].get<std::string>());
                }
            }
        }
        for (int lvl = first; lvl <= last; ++lvl) {
            if (!seen.count(lvl)) fail(file, fmt::format("level {} is missing", lvl));
        }
    }
    checkSceneOrder(sceneOfLevel);
}

void PackageChecker::checkBaseTable() {
    auto base = data(BASE);
    if (!base) {
        fail(BASE, "missing or not a JSON object");
        return;
    }
    auto array = [&](const char* key) -> const json* {
        auto it = base->find(key);
        if (it == base->end() || !it->is_array() || it->empty()) {
            fail(BASE, std::string("\"") + key + "\" must be a non-empty array");
            return nullptr;
        }
        return &*it;
    };
    const json* names = array("SceneNames");
    if (names) {
        std::set<std::string> rooms;
        for (const json& n : *names) {
            if (n.is_string()) rooms.insert(Lower(n.get<std::string>()));
        }
        if (static_cast<int>(rooms.size()) < MIN_SCENES) {
            fail(BASE, fmt::format("\"SceneNames\" lists {} scenes, fewer than {}", rooms.size(), MIN_SCENES));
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
            if (!MODES.count(mode)) fail(BASE, where + "mode \"" + mode + "\" is not standart, bomb or silhouette");
            if (!isInt(m, "timeMin") || !isInt(m, "timeMax") || m["timeMin"].get<int>() < 0 ||
                m["timeMin"].get<int>() > m["timeMax"].get<int>()) {
                fail(BASE, where + "needs integer \"timeMin\" ≤ \"timeMax\", both 0 or more");
            }
            silhouetteMode = silhouetteMode || mode == "silhouette";
        }
    }
    std::vector<std::tuple<int, int, bool>> pairs;
    if (diffs) {
        for (std::size_t i = 0; i < diffs->size(); ++i) {
            const json& d = (*diffs)[i];
            if (!isInt(d, "diff") || !isInt(d, "layout") || !isInt(d, "silhouette")) {
                fail(BASE, fmt::format("Diffs[{}]: needs integer \"diff\", \"layout\" and \"silhouette\"", i));
                continue;
            }
            pairs.emplace_back(d["diff"].get<int>(), d["layout"].get<int>(), d["silhouette"].get<int>() == 1);
        }
        if (silhouetteMode && std::none_of(pairs.begin(), pairs.end(), [](const auto& p) { return std::get<2>(p); })) {
            fail(BASE, "a silhouette mode is listed but no pair of \"Diffs\" has \"silhouette\": 1");
        }
    }
    if (!names) return;
    for (std::size_t i = 0; i < names->size(); ++i) {
        std::string where = fmt::format("SceneNames[{}]: ", i);
        if (!(*names)[i].is_string() || !isPlainName((*names)[i].get<std::string>())) {
            fail(BASE, where + "not a plain scene name");
            continue;
        }
        std::string name = (*names)[i].get<std::string>();
        const SceneDocument* doc = scene(BASE, where, name);
        if (!doc) continue;
        for (const auto& [diff, layout, silhouette] : pairs) {
            for (bool sil : {false, true}) {
                if (sil && !(silhouette && silhouetteMode)) continue;
                auto pool = doc->Pool(sil, diff, layout);
                if (pool.empty() || static_cast<int>(pool.size()) > SEARCH_SLOTS) {
                    fail(BASE, where + fmt::format("scene \"{}\" pool {} holds {} items, needs 1..{}", name, PoolPattern(sil, diff, layout),
                                                   pool.size(), SEARCH_SLOTS));
                }
            }
        }
    }
}

void PackageChecker::checkShop() {
    auto shop = data(SHOP);
    if (!shop) {
        fail(SHOP, "missing or not a JSON object");
        return;
    }
    auto items = [&](const char* key, const char* kindKey, const std::set<std::string>& kinds, const std::vector<Widget>& widgets) {
        auto it = shop->find(key);
        if (it == shop->end() || !it->is_array()) {
            fail(SHOP, std::string("\"") + key + "\" must be an array");
            return;
        }
        std::map<int, std::string> byId;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& item = (*it)[i];
            std::string where = fmt::format("{}[{}]: ", key, i);
            if (!isInt(item, "id")) {
                fail(SHOP, where + "needs an integer \"id\"");
                continue;
            }
            int id = item["id"].get<int>();
            std::string kind = item.value(kindKey, "");
            if (!kinds.count(kind)) fail(SHOP, where + fmt::format("\"{}\" \"{}\" is not one of the known kinds", kindKey, kind));
            if (!byId.emplace(id, kind).second) fail(SHOP, where + fmt::format("id {} is given twice", id));
        }
        for (const Widget& w : widgets) {
            auto found = byId.find(w.Id);
            if (found == byId.end()) fail(SHOP, fmt::format("{}: no item with id {} for its widget", key, w.Id));
            else if (found->second != w.Kind) fail(SHOP, fmt::format("{}: item {} must be \"{}\" for its widget", key, w.Id, w.Kind));
        }
    };
    items("LocalItems", "product_type", {"hint", "life"}, RefillWidgets());
    items("StoreItems", "type", {"standard", "offer", "ad"}, ShopWidgets());
}

void PackageChecker::checkReminders() {
    auto plan = data(REMINDERS);
    if (!plan) {
        fail(REMINDERS, "missing or not a JSON object");
        return;
    }
    if (!isInt(*plan, "MinMinutesToPushNotify")) fail(REMINDERS, "\"MinMinutesToPushNotify\" must be an integer");
    for (int day = 1; day <= 7; ++day) {
        std::string key = fmt::format("DayList{}", day);
        auto it = plan->find(key);
        if (it == plan->end() || !it->is_array() || it->empty()) {
            fail(REMINDERS, "\"" + key + "\" must list the day's reminders");
            continue;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& r = (*it)[i];
            std::string where = fmt::format("{}[{}]: ", key, i);
            if (!isInt(r, "StartTimeHour") || !isInt(r, "StartTimeMinutes") || r["StartTimeHour"].get<int>() < 0 ||
                r["StartTimeHour"].get<int>() > 23 || r["StartTimeMinutes"].get<int>() < 0 || r["StartTimeMinutes"].get<int>() > 59) {
                fail(REMINDERS, where + "needs a time of day (hour 0..23, minutes 0..59)");
            }
            for (const char* textKey : {"TitleText", "DescriptionText"}) {
                std::string k = r.is_object() ? r.value(textKey, "") : "";
                if (k.empty()) fail(REMINDERS, where + "\"" + textKey + "\" must name a string-table key");
                else mReminderKeys.insert(k);
            }
        }
    }
}

void PackageChecker::checkLocalisation() {
    auto ids = data(LANG_IDS);
    if (!ids || !ids->contains("IDS") || !(*ids)["IDS"].is_array() || (*ids)["IDS"].empty()) {
        fail(LANG_IDS, "missing, or not an object with a non-empty \"IDS\" array");
        return;
    }
    int defaults = 0;
    std::vector<std::string> files;
    const json& entries = (*ids)["IDS"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const json& e = entries[i];
        std::string file = e.is_object() ? e.value("localization_file", "") : "";
        if (!isPlainName(file) || !e.contains("language_code") || !e["language_code"].is_string()) {
            fail(LANG_IDS, fmt::format("IDS[{}]: needs a \"language_code\" and a plain \"localization_file\" name", i));
            continue;
        }
        if (e.value("is_default", 0) == 1) ++defaults;
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    if (defaults != 1) fail(LANG_IDS, fmt::format("exactly one entry must have \"is_default\": 1, found {}", defaults));

    // Every key the game or the reminder plan names, with the placeholders it needs; the keys of
    // the first table are also required of the others, with the same placeholders.
    std::map<std::string, std::string> required;
    for (const TextKey& k : RequiredKeys()) required[k.Key] = k.Placeholders;
    std::map<std::string, std::map<std::string, std::string>> tables;
    for (const std::string& name : files) {
        std::string file = "loca/" + name + ".json";
        auto table = data(file);
        if (!table || !table->contains("Keys") || !(*table)["Keys"].is_array()) {
            fail(file, "missing, or not an object with a \"Keys\" array");
            continue;
        }
        auto& keys = tables[name];
        const json& list = (*table)["Keys"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& e = list[i];
            if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("value") || !e["value"].is_string()) {
                fail(file, fmt::format("Keys[{}]: needs string \"key\" and \"value\"", i));
                continue;
            }
            if (!keys.emplace(e["key"].get<std::string>(), placeholders(e["value"].get<std::string>())).second) {
                fail(file, fmt::format("Keys[{}]: key \"{}\" is given twice (the first one wins)", i, e["key"].get<std::string>()));
            }
        }
    }
    if (tables.empty()) return;
    const auto& reference = tables.count(files.front()) ? tables[files.front()] : tables.begin()->second;
    for (const auto& [name, keys] : tables) {
        std::string file = "loca/" + name + ".json";
        for (const auto& [key, marks] : required) {
            auto it = keys.find(key);
            if (it == keys.end()) fail(file, "key \"" + key + "\" is missing");
            else if (it->second != marks) fail(file, "key \"" + key + "\" must carry the placeholders \"" + marks + "\", has \"" + it->second + "\"");
        }
        for (const std::string& key : mReminderKeys) {
            if (!keys.count(key)) fail(file, "key \"" + key + "\" of the reminder plan is missing");
        }
        for (const auto& [key, marks] : reference) {
            if (required.count(key)) continue;
            auto it = keys.find(key);
            if (it == keys.end()) fail(file, "key \"" + key + "\" of loca/" + files.front() + ".json is missing");
            else if (it->second != marks) fail(file, "key \"" + key + "\" has placeholders \"" + it->second + "\", loca/" + files.front() + ".json has \"" + marks + "\"");
        }
    }
}

}  // namespace vellmoor::content
