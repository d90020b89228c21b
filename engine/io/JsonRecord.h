// Mapping JSON objects onto records: a record starts with its defaults, keys present in the
// object overwrite fields of a compatible type, unknown keys are ignored.
//
//   auto j = ParseRecordJson(text);        // every run of line feeds removed first
//   if (!j) return std::nullopt;           // "[LevelsData::CreateFromJSON] Wrong json format!!!"
//   ReadField(*j, "Coins", record.Coins);
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Parses text as one JSON object after removing every line feed; logs the mapping error line
/// and yields nothing when the text is not a JSON object.
std::optional<nlohmann::json> ParseRecordJson(std::string_view text);

/// Overwrites field with object[key] when the key is present with a value of a compatible type
/// (numbers convert between int and float; a wrong type leaves the default and returns false).
template <class T>
bool ReadField(const nlohmann::json& object, std::string_view key, T& field) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    try {
        if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) return false;
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!it->is_number()) return false;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) return false;
        }
        field = it->template get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace engine
