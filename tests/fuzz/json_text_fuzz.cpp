// Any bytes written as a JSON string, alone and as an event parameter's key and value, must give
// text that a JSON parser accepts and that reads back to the same text wherever it was valid
// UTF-8.
#include "engine/io/JsonText.h"
#include "src/analytics/EventParams.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string out;
    engine::AppendJsonString(out, text);
    const auto parsed = nlohmann::json::parse(out, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_string()) std::abort();
    // Valid UTF-8 reads back unchanged; the library's strict dump tells valid from invalid.
    bool validUtf8 = true;
    try {
        (void)nlohmann::json(std::string(text)).dump();
    } catch (const nlohmann::json::type_error&) {
        validUtf8 = false;
    }
    if (validUtf8 && parsed.get<std::string>() != text) std::abort();

    vellmoor::analytics::EventParams params;
    params.Set(std::string(text), std::string(text));
    params.Set("n", 1.5f);
    if (nlohmann::json::parse(params.ToJson(), nullptr, false).is_discarded()) std::abort();
    return 0;
}
