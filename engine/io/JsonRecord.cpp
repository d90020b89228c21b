#include "engine/io/JsonRecord.h"

#include "engine/log/Log.h"

namespace engine {

std::optional<nlohmann::json> ParseRecordJson(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (c != '\n') cleaned.push_back(c);
    }
    auto parsed = nlohmann::json::parse(cleaned, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("[LevelsData::CreateFromJSON] Wrong json format!!!");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine
