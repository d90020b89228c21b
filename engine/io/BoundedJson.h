// Parsing JSON that comes from outside the program (bundles, data files, the cached
// configuration, files in the data folder) within a budget: at most 64 levels of nesting and a
// bounded number of elements, checked by a streaming pass before any document is built, so that
// a hostile or broken file costs no more memory than a legitimate one.
//
//   auto doc = ParseBoundedJson(text, "scene.json");
//   if (!doc) return refuse();   // not JSON, or over the budget (the latter logged)
//
// Text that is not JSON yields nothing without a log line (the library's message, which names
// the line and the column, goes to notJson when given): the caller knows what that means for it
// and says so. Text over the budget yields nothing and logs "[Json] <what> refused: ...".
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonBudget final {
    /// Objects and arrays inside each other, the outermost counting as 1.
    std::size_t MaxDepth = 64;
    /// Values and keys together; the largest shipped file holds under 2,000.
    std::size_t MaxElements = 200'000;
};

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string_view what, JsonBudget budget = {},
                                               std::string* notJson = nullptr);

}  // namespace engine
