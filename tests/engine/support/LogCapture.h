// Collects the engine log's messages while it lives, so that a test can check what was said.
#pragma once

#include "engine/log/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine::test {

class LogCapture final {
public:
    LogCapture() {
        mId = Log::AddListener([this](LogLevel, std::string_view message) {
            std::lock_guard lock(mMutex);
            mLines.emplace_back(message);
        });
    }
    ~LogCapture() { Log::RemoveListener(mId); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Whether some message contains text.
    bool Contains(std::string_view text) const {
        std::lock_guard lock(mMutex);
        for (const auto& line : mLines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mMutex);
        return mLines;
    }

private:
    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
    int mId = 0;
};

}  // namespace engine::test
