// Copies every message of the log viewer on the same object into "output.log" in the data
// folder, so that a tester can collect it: UTF-8 without a byte-order mark, one message per line
// (line breaks inside a message become spaces). The first write of a run truncates the file, so
// it holds only the current run.
//
// Messages are queued as they arrive (from any thread) and written once per frame, all queued
// ones in order, the file opened and closed around them. When the file cannot be written the
// messages stay queued for a later frame; the error is logged once until a write succeeds
// again, so a failing disk does not feed the queue a new line every frame.
#pragma once

#include "engine/core/Component.h"
#include "src/analytics/ConcurrentQueue.h"

#include <filesystem>
#include <string>

namespace vellmoor::diagnostics {

class Reporter;

class ReporterMessageReceiver final : public engine::Component {
public:
    static constexpr const char* LOG_FILE_NAME = "output.log";
    static constexpr const char* USER_DATA_TEXT =
        "Put user date here like his account to know which user is playing on this device";

    explicit ReporterMessageReceiver(std::filesystem::path dataFolder);

    const std::filesystem::path& LogFile() const { return mLogFile; }
    std::size_t QueuedCount() const { return mLogQueue.Size(); }
    /// Deletes the log file if it exists.
    void ClearLogs();

    void Awake() override;
    void Update() override;

private:
    bool writeQueued();

    std::filesystem::path mLogFile;
    Reporter* mReporter = nullptr;
    analytics::ConcurrentQueue<std::string> mLogQueue;
    bool mIsFirstLog = true;
    bool mErrorReported = false;
};

}  // namespace vellmoor::diagnostics
