// Parsing the JSON texts the content tool reads (scene sources, the catalogue, scene templates,
// the package's data files), so that a text that is not JSON is reported at its line and column.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace vellmoor::content {

/// The document, or nothing with error set to "line L, column C: what is wrong".
std::optional<nlohmann::json> ParseJson(const std::string& text, std::string& error);

}  // namespace vellmoor::content
