/*
 * Turns each call into one line of JSON text, field by field in the order given, then shows it to
 * subscribers and hands it to the writer. Fields hold views and pointers, which is enough because
 * they are turned into text before Record returns.
 */
#include "sdk/analytics/CallRecorder.h"

#include "engine/io/JsonText.h"

namespace vellmoor::sdk {
namespace {

void appendScalar(std::string& out, const PropertyValue& value) {
    std::visit([&out](const auto& v) { engine::AppendJsonScalar(out, v); }, value);
}
void appendScalar(std::string& out, const std::string& value) { engine::AppendJsonString(out, value); }

/// A JSON object from key/value pairs (properties or text values).
template <class Pairs>
void appendObject(std::string& out, const Pairs& pairs) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : pairs) {
        if (!first) out += ',';
        first = false;
        engine::AppendJsonString(out, key);
        out += ':';
        appendScalar(out, value);
    }
    out += '}';
}

// Pointer alternatives become nested objects and must not be null, since they are dereferenced
// unchecked; the others are written as scalars.
void appendValue(std::string& out, const CallRecorder::FieldValue& value) {
    std::visit(
        [&out](const auto& v) {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(v)>>) {
                appendObject(out, *v);
            } else {
                engine::AppendJsonScalar(out, v);
            }
        },
        value);
}

}  // namespace

CallRecorder::CallRecorder(std::unique_ptr<RecordWriter> writer) : mWriter(std::move(writer)) {}

CallRecorder::~CallRecorder() = default;

void CallRecorder::Record(std::string_view call, std::initializer_list<Field> fields) {
    std::string line;
    line.reserve(160);
    line += "{\"seq\":";
    // Incremented before use, so the first line has seq 1.
    engine::AppendJsonNumber(line, static_cast<long long>(++mSeq));
    line += ",\"call\":";
    engine::AppendJsonString(line, call);
    for (const Field& field : fields) {
        line += ',';
        engine::AppendJsonString(line, field.Key);
        line += ':';
        appendValue(line, field.Value);
    }
    line += '}';
    // Subscribers come first because the next step moves the line away.
    OnCallRecordedEvent.Invoke(line);
    if (mWriter) mWriter->Enqueue(std::move(line));
}

}  // namespace vellmoor::sdk
