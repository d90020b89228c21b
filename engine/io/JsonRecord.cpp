/*
 * Strips line feeds from a text, parses the rest within bounds and lets only a JSON object
 * through.
 */
#include "engine/io/JsonRecord.h"

#include "engine/io/BoundedJson.h"
#include "engine/log/Log.h"

namespace engine {

std::optional<nlohmann::json> ParseRecordJson(std::string_view text, std::string_view what) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        // Raw line feeds inside string literals go too; an escaped \n is two other characters and
        // stays.
        if (c != '\n') cleaned.push_back(c);
    }
    auto parsed = ParseBoundedJson(cleaned, what);
    if (!parsed || !parsed->is_object()) {
        Log::Error("[LevelsData::CreateFromJSON] Wrong json format!!!");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine
