// Mapping JSON objects onto records: a record starts with its defaults, keys present in the
// object overwrite fields of a compatible type, unknown keys are ignored.
//
//   auto j = ParseRecordJson(text);        // every run of line feeds removed first
//   if (!j) return std::nullopt;           // "[LevelsData::CreateFromJSON] Wrong json format!!!"
//   ReadField(*j, "Coins", record.Coins);
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Parses text as one JSON object after removing every line feed, within the budget of
/// ParseBoundedJson (what names the text in its log line); logs the mapping error line and yields
/// nothing when the text is not a JSON object.
std::optional<nlohmann::json> ParseRecordJson(std::string_view text, std::string_view what = "data file");

template <class T>
struct IsNumberList : std::false_type {};
template <class T>
struct IsNumberList<std::vector<T>> : std::bool_constant<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>> {};

/// Whether a JSON number converts to T without leaving T's range (integers also take floats
/// within range, truncated toward zero).
template <class T>
bool fitsIn(const nlohmann::json& number) {
    using Limits = std::numeric_limits<T>;
    if (number.is_number_float()) {
        const double value = number.get<double>();
        if constexpr (std::is_integral_v<T>) {
            return value > static_cast<double>(Limits::min()) - 1.0 && value < static_cast<double>(Limits::max()) + 1.0;
        } else {
            return !(value > static_cast<double>(Limits::max()) || value < static_cast<double>(Limits::lowest()));
        }
    }
    if constexpr (std::is_integral_v<T>) {
        if (number.is_number_unsigned()) {
            return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
        }
        const std::int64_t value = number.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            return value >= 0 && static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(Limits::max());
        } else {
            return value >= static_cast<std::int64_t>(Limits::min()) && value <= static_cast<std::int64_t>(Limits::max());
        }
    }
    return true;
}

/// Overwrites field with object[key] when the key is present with a value of a compatible type
/// (numbers convert between int and float; a wrong type, or a number out of the field's range,
/// leaves the default and returns false).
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
            // A number the field cannot hold is a wrong value, not a conversion to attempt.
            if (!fitsIn<T>(*it)) return false;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) return false;
        } else if constexpr (IsNumberList<T>::value) {
            if (!it->is_array()) return false;
            for (const auto& element : *it) {
                if (!element.is_number() || !fitsIn<typename T::value_type>(element)) return false;
            }
        }
        field = it->template get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace engine
