#include "sdk/analytics/CallRecorder.h"

#include <nlohmann/json.hpp>

namespace vellmoor::sdk {

CallRecorder::CallRecorder(std::unique_ptr<RecordWriter> writer) : mWriter(std::move(writer)) {}

CallRecorder::~CallRecorder() = default;

void CallRecorder::Record(std::string_view call, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line;
    line["seq"] = ++mSeq;
    line["call"] = call;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    }
    // Replacement of invalid UTF-8 keeps a bad text from ever making the record unwritable.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    OnCallRecordedEvent.Invoke(text);
    if (mWriter) mWriter->Enqueue(std::move(text));
}

nlohmann::ordered_json CallRecorder::ToJson(const Properties& properties) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) {
        std::visit([&out, &name = key](const auto& v) { out[name] = v; }, value);
    }
    return out;
}

}  // namespace vellmoor::sdk
