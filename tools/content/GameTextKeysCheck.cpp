/*
 * Gathers the string table files named by the locale table, parses each into a map from key to
 * text, and looks up every LocaKeys entry in that map. Files come from a set, so problems are
 * listed in file name order. A table that is absent, unparsable or without a "Keys" array is
 * passed over and adds no line here.
 */
#include "tools/content/GameTextKeysCheck.h"

#include "src/content/LocaKeys.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace vellmoor::content {

namespace {

using nlohmann::json;

// A file that cannot be read gives a null value and malformed JSON a discarded one, since
// exceptions are turned off. Neither is an object, so the callers' is_object() tests stop both.
json parsed(const Package& package, const std::string& file) {
    const auto text = package.ReadText(file);
    return text ? json::parse(*text, nullptr, false) : json();
}

// The table files the locale table names, each once.
std::set<std::string> tableFiles(const Package& package) {
    std::set<std::string> files;
    const json ids = parsed(package, "loca/lang_ids.json");
    if (!ids.is_object() || !ids.contains("IDS") || !ids["IDS"].is_array()) return files;
    for (const json& entry : ids["IDS"]) {
        if (entry.is_object() && entry.contains("localization_file") && entry["localization_file"].is_string()) {
            files.insert("loca/" + entry["localization_file"].get<std::string>() + ".json");
        }
    }
    return files;
}

}  // namespace

std::vector<std::string> GameTextKeysCheck::Run(const Package& package) {
    std::vector<std::string> problems;
    for (const std::string& file : tableFiles(package)) {
        const json table = parsed(package, file);
        if (!table.is_object() || !table.contains("Keys") || !table["Keys"].is_array()) continue;
        std::map<std::string, std::string> texts;
        for (const json& entry : table["Keys"]) {
            // The is_object() test has to come first, because value() throws on anything but an
            // object. A missing member falls back to null and so fails is_string().
            if (entry.is_object() && entry.value("key", json()).is_string() && entry.value("value", json()).is_string()) {
                // emplace keeps the first text when a table repeats a key.
                texts.emplace(entry["key"].get<std::string>(), entry["value"].get<std::string>());
            }
        }
        const auto require = [&](const std::string& key, bool filled) {
            const auto it = texts.find(key);
            if (it == texts.end()) {
                problems.push_back(fmt::format("{}: key \"{}\" that the game shows is missing", file, key));
            } else if ((it->second.find("{0}") != std::string::npos) != filled) {
                problems.push_back(fmt::format("{}: key \"{}\" must {}carry \"{{0}}\"", file, key, filled ? "" : "not "));
            }
        };
        for (const LocaKeys::Entry& entry : LocaKeys::All()) {
            const std::string key(entry.Key);
            // Any other placeholder string counts as not filled, and the text must then be free of
            // "{0}".
            const bool filled = entry.Placeholders == "{0}";
            if (!entry.Plural) {
                require(key, filled);
                continue;
            }
            // The digit is appended bare, so the stem must already end in its separator: "x_"
            // gives "x_1", "x_2" and "x_3".
            for (int form = 1; form <= 3; ++form) require(key + std::to_string(form), filled);
        }
    }
    return problems;
}

}  // namespace vellmoor::content
