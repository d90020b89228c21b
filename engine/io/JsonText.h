// Writing JSON text by hand, for the hot paths (analytics records, event log lines) where a
// JSON library's document model costs more than the text itself.
//
// Strings are escaped as JSON requires; bytes that are not valid UTF-8 become U+FFFD, so the
// output is always valid UTF-8. Non-finite numbers, which JSON cannot hold, are written as null.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double value);
void AppendJsonNumber(std::string& out, float value);
void AppendJsonNumber(std::string& out, long long value);

/// A bool, a number or a text as its JSON value.
template <class T>
void AppendJsonScalar(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendJsonNumber(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        AppendJsonNumber(out, static_cast<long long>(value));
    } else {
        AppendJsonString(out, std::string_view(value));
    }
}

}  // namespace engine
