/*
 * Keeps a table of named string values that starts from built-in defaults and is then overwritten
 * from a JSON file and from command-line text. A list of definitions fixes which keys exist, their
 * order and which are secret, while a map beside it holds the current values. File and overrides
 * both write through Set, which replaces an existing entry but adds none, so the keys are fixed
 * once the constructor has run. Readers get whatever was written last.
 */
#include "engine/device/Settings.h"

#include "engine/io/BoundedJson.h"
#include "engine/io/FolderResources.h"
#include "engine/log/Log.h"
#include "engine/net/UrlParts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

const std::vector<SettingDefinition>& Settings::Definitions() {
    static const std::vector<SettingDefinition> definitions = {
        {PROBE_URL, "https://example.com/", false},
        {LOG_LEVEL, "info", false},
        {RENDERER, "auto", false},
    };
    return definitions;
}

// The engine's definitions go in first and emplace leaves an existing key alone, so an application
// that declares an engine key again does not change its default.
Settings::Settings(std::vector<SettingDefinition> appDefinitions) : mDefinitions(Definitions()) {
    mDefinitions.insert(mDefinitions.end(), appDefinitions.begin(), appDefinitions.end());
    for (const auto& definition : mDefinitions) mValues.emplace(definition.Key, definition.Default);
}

Settings Settings::Load(const std::filesystem::path& dataFolder, const std::vector<std::string>& overrides,
                        std::vector<SettingDefinition> appDefinitions) {
    Settings settings(std::move(appDefinitions));
    // The file has to come before the overrides because the last Set of a key wins: with LOG_LEVEL
    // "debug" in the file and LOG_LEVEL=error as an argument, Get returns "error". The result is
    // dropped, so after a rejected file the overrides still apply on top of the defaults.
    settings.ApplyFile(dataFolder / FILE_NAME);
    for (const auto& keyValue : overrides) settings.ApplyOverride(keyValue);
    return settings;
}

bool Settings::ApplyFile(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file counts as success, and so does a path whose existence cannot be determined.
    if (!std::filesystem::exists(file, ec)) return true;
    std::string error;
    auto bytes = FolderResources::ReadFile(file, error);
    if (!bytes) {
        Log::Error("[Settings] {}", error);
        return false;
    }
    std::string notJson;
    const auto parsed = ParseBoundedJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                         file.string(), {}, &notJson);
    if (!parsed) {
        // Text over the budget has been logged by the parser.
        if (!notJson.empty()) {
            Log::Error("[Settings] {} is not JSON: {}; using the build's settings", file.string(), notJson);
        }
        return false;
    }
    const nlohmann::json& json = *parsed;
    // Each failing return comes before the first Set, so a rejected file changes no value.
    if (!json.is_object()) {
        Log::Error("[Settings] {} is not a JSON object but {} {}; using the build's settings", file.string(),
                   json.is_array() ? "an" : "a", json.type_name());
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            Log::Warning("[Settings] {}: {} is {} {}, not a string; ignored", file.string(), Printable(key),
                         value.is_array() || value.is_object() ? "an" : "a", value.type_name());
            continue;
        }
        if (!Set(key, value.get<std::string>())) {
            Log::Warning("[Settings] {}: unknown setting {}; ignored", file.string(), Printable(key));
        }
    }
    return true;
}

bool Settings::ApplyOverride(std::string_view keyValue) {
    // Only the first '=' splits, so "A=b=c" gives key "A" and value "b=c", and "A=" sets an empty
    // value.
    const std::size_t equals = keyValue.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        // The text may hold a secret typed without its key: print none of it.
        Log::Error("[Settings] Ignoring an override that is not KEY=VALUE");
        return false;
    }
    const std::string_view key = keyValue.substr(0, equals);
    if (!Set(key, std::string(keyValue.substr(equals + 1)))) {
        Log::Error("[Settings] Ignoring the override of unknown setting {}", Printable(key));
        return false;
    }
    return true;
}

bool Settings::Set(std::string_view key, std::string value) {
    auto it = mValues.find(key);
    if (it == mValues.end()) return false;
    it->second = std::move(value);
    return true;
}

// An empty result can also be a known key set to empty; IsKnown tells the two apart.
std::string Settings::Get(std::string_view key) const {
    auto it = mValues.find(key);
    return it == mValues.end() ? std::string() : it->second;
}

bool Settings::IsOnValue(std::string_view value) { return value == "1" || value == "true" || value == "on"; }

const SettingDefinition* Settings::find(std::string_view key) const {
    auto it = std::find_if(mDefinitions.begin(), mDefinitions.end(),
                           [&](const SettingDefinition& d) { return key == d.Key; });
    return it == mDefinitions.end() ? nullptr : &*it;
}

bool Settings::IsSecret(std::string_view key) const {
    const auto* definition = find(key);
    return definition != nullptr && definition->Secret;
}

bool Settings::IsKnown(std::string_view key) const { return find(key) != nullptr; }

// Parses the current values, so an override changes the host too. A value that does not parse is
// skipped, and a host named by two settings appears twice.
std::vector<std::string> Settings::BrowserHosts() const {
    std::vector<std::string> hosts;
    for (const auto& definition : mDefinitions) {
        if (!definition.BrowserHost) continue;
        if (auto parts = UrlParts::Parse(Get(definition.Key))) hosts.push_back(parts->Host);
    }
    return hosts;
}

std::string Settings::Dump() const {
    std::string out;
    for (const auto& definition : mDefinitions) {
        out += fmt::format("{}={}\n", definition.Key, definition.Secret ? REDACTED : Get(definition.Key));
    }
    return out;
}

std::string Settings::Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 64)) out.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    return out;
}

}  // namespace engine
