/*
 * Works in three stages: the locale table yields a list of table names, each string table is
 * reduced to a map from key to placeholder string, and the maps are then compared with the game's
 * keys, the reminder keys and a reference table. The texts themselves are dropped once their
 * placeholders are extracted. The comparison waits until the tables are loaded, because the
 * reference is one of them.
 */
#include "tools/content/TextTablesCheck.h"

#include "src/content/LocaKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>
#include <vector>

namespace vellmoor::content {

namespace {

using json = nlohmann::json;

const char* const LANG_IDS = "loca/lang_ids.json";

// Placeholders of a text: "{n}" and "%level%", sorted.
std::string placeholders(const std::string& text) {
    // Matches go through a set, so their order and repeats in a translation do not count. "{1} of
    // {0}, %level%, {0}" becomes "%level%{0}{1}", since '%' sorts before '{'.
    static const std::regex PATTERN(R"(\{[0-9]+\}|%level%)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), PATTERN);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    std::string out;
    for (const std::string& p : found) out += p;
    return out;
}

// Every key the game looks up, a counting key's stem in its three plural forms, with the
// placeholders its text must carry.
std::map<std::string, std::string> gameKeys() {
    std::map<std::string, std::string> keys;
    for (const LocaKeys::Entry& entry : LocaKeys::All()) {
        const std::string key(entry.Key);
        if (!entry.Plural) {
            keys.emplace(key, entry.Placeholders);
            continue;
        }
        // Only the digit is appended, so the stem must bring its own underscore: "lives_" gives
        // "lives_1", "lives_2" and "lives_3". The three forms are required of every table,
        // whatever its language.
        for (int form = 1; form <= 3; ++form)
            keys.emplace(key + std::to_string(form), entry.Placeholders);
    }
    return keys;
}

}  // namespace

void TextTablesCheck::Run(CheckedPackage& package, const std::set<std::string>& reminderKeys) {
    auto ids = package.Data(LANG_IDS);
    if (!ids || !ids->contains("IDS") || !(*ids)["IDS"].is_array() || (*ids)["IDS"].empty()) {
        package.Fail(LANG_IDS, "missing, or not an object with a non-empty \"IDS\" array");
        return;
    }
    int defaults = 0;
    std::vector<std::string> files;
    const json& entries = (*ids)["IDS"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const json& e = entries[i];
        std::string file = e.is_object() ? e.value("localization_file", "") : "";
        // An entry that is not an object gets an empty file name, and contains() is false for it,
        // so it ends here and the lookups below see objects only.
        if (!IsPlainName(file) || !e.contains("language_code") || !e["language_code"].is_string()) {
            package.Fail(
                LANG_IDS,
                fmt::format(
                    "IDS[{}]: needs a \"language_code\" and a plain \"localization_file\" name",
                    i));
            continue;
        }
        if (e.value("is_default", 0) == 1) ++defaults;
        // Languages may share a table, which is then checked once. The order of first appearance
        // matters, because files.front() is the preferred reference.
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    if (defaults != 1)
        package.Fail(
            LANG_IDS,
            fmt::format("exactly one entry must have \"is_default\": 1, found {}", defaults));

    const std::map<std::string, std::string> required = gameKeys();
    std::map<std::string, std::map<std::string, std::string>> tables;
    for (const std::string& name : files) {
        std::string file = "loca/" + name + ".json";
        auto table = package.Data(file);
        if (!table || !table->contains("Keys") || !(*table)["Keys"].is_array()) {
            package.Fail(file, "missing, or not an object with a \"Keys\" array");
            continue;
        }
        // Created only after the table proved readable. An unreadable one is reported once and
        // left out of the comparison, instead of failing again for every key.
        auto& keys = tables[name];
        const json& list = (*table)["Keys"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& e = list[i];
            if (!e.is_object() || !e.contains("key") || !e["key"].is_string() ||
                !e.contains("value") || !e["value"].is_string()) {
                package.Fail(file, fmt::format("Keys[{}]: needs string \"key\" and \"value\"", i));
                continue;
            }
            if (!keys.emplace(e["key"].get<std::string>(),
                              placeholders(e["value"].get<std::string>()))
                     .second) {
                package.Fail(
                    file, fmt::format("Keys[{}]: key \"{}\" is given twice (the first one wins)", i,
                                      e["key"].get<std::string>()));
            }
        }
    }
    // Also guards files.front() below: a loaded table implies a listed file. If the first listed
    // table could not be loaded, the reference is the first loaded one by name.
    if (tables.empty()) return;
    const auto& reference =
        tables.count(files.front()) ? tables[files.front()] : tables.begin()->second;
    for (const auto& [name, keys] : tables) {
        std::string file = "loca/" + name + ".json";
        for (const auto& [key, marks] : required) {
            auto it = keys.find(key);
            if (it == keys.end())
                package.Fail(file, "key \"" + key + "\" that the game shows is missing");
            else if (it->second != marks)
                package.Fail(file, "key \"" + key + "\" must carry the placeholders \"" + marks +
                                       "\", has \"" + it->second + "\"");
        }
        for (const std::string& key : reminderKeys) {
            if (!keys.count(key))
                package.Fail(file, "key \"" + key + "\" of the reminder plan is missing");
        }
        // Game keys were compared above and are skipped so that they are not reported twice. The
        // check runs one way: a key that a table has beyond the reference is accepted. The
        // reference also meets itself here and matches.
        for (const auto& [key, marks] : reference) {
            if (required.count(key)) continue;
            auto it = keys.find(key);
            if (it == keys.end())
                package.Fail(file,
                             "key \"" + key + "\" of loca/" + files.front() + ".json is missing");
            else if (it->second != marks)
                package.Fail(file, "key \"" + key + "\" has placeholders \"" + it->second +
                                       "\", loca/" + files.front() + ".json has \"" + marks + "\"");
        }
    }
}

}  // namespace vellmoor::content
