// Records the calls of one local analytics client: each call becomes one JSON line
// ({"seq":N,"call":"Name",...fields}) that goes to the client's RecordWriter (when it has one)
// and to the OnCallRecordedEvent subscribers on the calling thread (tests, the harness).
//
// The fields never hold an API key: clients record whether a key was given, not the key.
#pragma once

#include "engine/core/Event.h"
#include "sdk/analytics/Properties.h"
#include "sdk/analytics/RecordWriter.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vellmoor::sdk {

class CallRecorder final {
public:
    /// writer may be null: the calls are then only reported to subscribers.
    explicit CallRecorder(std::unique_ptr<RecordWriter> writer);
    ~CallRecorder();

    void Record(std::string_view call, nlohmann::ordered_json fields);
    RecordWriter* Writer() const { return mWriter.get(); }

    /// One recorded line, as written to the file.
    engine::Event<const std::string&> OnCallRecordedEvent;

    static nlohmann::ordered_json ToJson(const Properties& properties);

private:
    std::unique_ptr<RecordWriter> mWriter;
    std::uint64_t mSeq = 0;
};

}  // namespace vellmoor::sdk
