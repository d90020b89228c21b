// Collects the engine log's messages while it lives, so that a test can check what was said (and
// what was said as an error). Messages may come from any thread.
#pragma once

#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace engine::test {

class LogCapture final {
public:
    LogCapture() {
        mId = Log::AddListener([this](LogLevel level, std::string_view message) {
            std::lock_guard lock(mMutex);
            mLines.emplace_back(message);
            if (level == LogLevel::Error) mErrors.emplace_back(message);
        });
    }
    ~LogCapture() { Log::RemoveListener(mId); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Whether some message contains text.
    bool Contains(std::string_view text) const {
        return count([&](const std::string& line) { return line.find(text) != std::string::npos; }) > 0;
    }
    /// Whether some message is text.
    bool Has(std::string_view text) const {
        return count([&](const std::string& line) { return line == text; }) > 0;
    }
    int CountStartingWith(std::string_view prefix) const {
        return count([&](const std::string& line) { return line.starts_with(prefix); });
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mMutex);
        return mLines;
    }
    std::vector<std::string> Errors() const {
        std::lock_guard lock(mMutex);
        return mErrors;
    }
    /// Forgets what was collected so far.
    void Clear() {
        std::lock_guard lock(mMutex);
        mLines.clear();
        mErrors.clear();
    }

private:
    template <class Match>
    int count(Match match) const {
        std::lock_guard lock(mMutex);
        return static_cast<int>(std::count_if(mLines.begin(), mLines.end(), match));
    }

    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
    std::vector<std::string> mErrors;
    int mId = 0;
};

}  // namespace engine::test
