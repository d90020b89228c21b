// The conditions of `expect` and `wait_until`: a dotted path into a snapshot, an operator and
// a value written as text.
//
// Paths: names joined by '.', each optionally followed by [K] — a list index (negative counts
// from the end, [-1] is the last element) or, on an object, a key that may contain dots.
// Operators: == != < <= > >= contains absent. How the text value is read depends on what the
// path holds: numbers compare numerically, booleans as true/false, strings as text (surrounding
// double quotes are JSON and are removed), lists and objects against a JSON value. `contains`
// is a substring of a string, an element of a list or a key of an object.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SnapshotQuery final {
public:
    /// The operators, in the spelling of the scripts.
    static bool IsOperator(std::string_view op);
    /// The value at path, or nullptr when any step is missing. A malformed path also answers
    /// nullptr; Check reports it.
    static const nlohmann::json* Resolve(const nlohmann::json& snapshot, std::string_view path);
    /// Whether the path is well formed; the reason when it is not.
    static std::optional<std::string> PathError(std::string_view path);
    /// Nothing when the condition holds, else the reason it does not.
    static std::optional<std::string> Check(const nlohmann::json& snapshot, std::string_view path,
                                            std::string_view op, std::string_view value);
};

}  // namespace engine
