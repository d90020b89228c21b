#include "tools/content/JsonText.h"

#include <fmt/format.h>

#include <algorithm>

namespace vellmoor::content {

std::optional<nlohmann::json> ParseJson(const std::string& text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts the byte after the one it stopped at; the place is the byte it read.
        const std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        const auto lineStart = text.rfind('\n', at == 0 ? std::string::npos : at - 1);
        const std::size_t line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
        const std::size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
        std::string what = e.what();
        // nlohmann's message repeats its own place; keep only what went wrong.
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        error = fmt::format("line {}, column {}: {}", line, column, what);
        return std::nullopt;
    }
}

}  // namespace vellmoor::content
