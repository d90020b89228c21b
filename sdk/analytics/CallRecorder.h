// Records the calls of one local analytics client: each call becomes one JSON line
// ({"seq":N,"call":"Name",...fields}) that goes to the client's RecordWriter (when it has one)
// and to the OnCallRecordedEvent subscribers on the calling thread (tests, the harness).
//
// The text is written by hand rather than through a JSON document, because every game event
// passes through here on the main thread. The fields never hold an API key: clients record
// whether a key was given, not the key.
#pragma once

#include "engine/core/Event.h"
#include "sdk/analytics/Properties.h"
#include "sdk/analytics/RecordWriter.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace vellmoor::sdk {

class CallRecorder final {
public:
    using FieldValue = std::variant<std::int64_t, double, bool, std::string_view, const Properties*,
                                    const std::map<std::string, std::string>*>;
    struct Field final {
        std::string_view Key;
        FieldValue Value;
    };

    /// writer may be null: the calls are then only reported to subscribers.
    explicit CallRecorder(std::unique_ptr<RecordWriter> writer);
    ~CallRecorder();

    void Record(std::string_view call, std::initializer_list<Field> fields = {});

    /// One recorded line, as written to the file.
    engine::Event<const std::string&> OnCallRecordedEvent;

private:
    std::unique_ptr<RecordWriter> mWriter;
    std::uint64_t mSeq = 0;
};

}  // namespace vellmoor::sdk
