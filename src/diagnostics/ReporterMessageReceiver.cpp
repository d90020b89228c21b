/*
 * Carries log text from whichever thread logs it to a file written during Update. Awake finds the
 * Reporter on the same object, configures it and registers a handler that only queues; Update then
 * drains the queue through writeQueued. The queue is the meeting point of the two sides, while the
 * file flags belong to the writing side.
 */
#include "src/diagnostics/ReporterMessageReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "src/diagnostics/Reporter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace vellmoor::diagnostics {

ReporterMessageReceiver::ReporterMessageReceiver(std::filesystem::path dataFolder)
    : mLogFile(std::move(dataFolder) / LOG_FILE_NAME) {}

void ReporterMessageReceiver::Awake() {
    mReporter = Owner().GetComponent<Reporter>();
    if (mReporter == nullptr) {
        engine::Log::Warning("[ReporterMessageReceiver] no log viewer on {}", Owner().Name());
        return;
    }
    // Configured here, before the viewer starts, as the viewer reads its settings when it starts.
    const engine::World& world = GetWorld();
    // Without a device service the width counts as 0, which selects the smaller size; a width of
    // 1080 selects 48.
    const int width = world.HasService<engine::IDevice>() ? world.Service<engine::IDevice>().Screen().Width : 0;
    mReporter->Size = width >= 1000 ? 48.0f : 32.0f;
    mReporter->UserData = USER_DATA_TEXT;
    mReporter->AddMessageHandler([this](std::string_view message) {
        std::string line(message);
        // Each break character is replaced on its own, so "\r\n" becomes two spaces.
        std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        mLogQueue.Push(std::move(line));
    });
}

void ReporterMessageReceiver::Update() {
    if (!mLogQueue.Empty()) writeQueued();
}

bool ReporterMessageReceiver::writeQueued() {
    std::FILE* file = std::fopen(mLogFile.c_str(), mIsFirstLog ? "wb" : "ab");
    if (file == nullptr) {
        if (!mErrorReported) {
            mErrorReported = true;
            engine::Log::Error("[ReporterMessageReceiver] cannot open {}: {}", mLogFile.string(), std::strerror(errno));
        }
        return false;
    }
    // Cleared only once an open has succeeded, so after a failed first open the next attempt still
    // truncates the old file.
    mIsFirstLog = false;
    auto lines = mLogQueue.TakeAll();
    std::size_t written = 0;
    for (; written < lines.size(); ++written) {
        const std::string& line = lines[written];
        // A line that fails midway is not counted in written, so it is written again in full
        // later.
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fputc('\n', file) == EOF) break;
    }
    // fclose stands first so that the file is closed even after a failed line. Its result counts
    // because buffered bytes may reach the disk only now.
    const bool ok = std::fclose(file) == 0 && written == lines.size();
    if (!ok) {
        // What did not reach the file goes back to the front, ahead of newer messages.
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(written));
        mLogQueue.PushFront(std::move(lines));
        if (!mErrorReported) {
            mErrorReported = true;
            engine::Log::Error("[ReporterMessageReceiver] cannot write {}", mLogFile.string());
        }
        return false;
    }
    mErrorReported = false;
    return true;
}

void ReporterMessageReceiver::ClearLogs() {
    std::error_code ec;
    // The error_code overload does not throw, and a file that does not exist is no error. Queued
    // messages are kept, and the next write creates the file again.
    std::filesystem::remove(mLogFile, ec);
}

}  // namespace vellmoor::diagnostics
