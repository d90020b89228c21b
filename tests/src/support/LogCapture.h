// Collects the engine log while it lives.
#pragma once

#include "engine/log/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vellmoor::test {

// Keeps a copy of each message its log listener receives, with errors listed in Errors as well.
// The listener holds this object's address, so copying is ruled out and the destructor takes it
// off.
class LogCapture final {
public:
    LogCapture() {
        mId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
            Lines.emplace_back(message);
            if (level == engine::LogLevel::Error) Errors.emplace_back(message);
        });
    }
    ~LogCapture() { engine::Log::RemoveListener(mId); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Matches a whole message, not a part of one.
    bool Has(std::string_view text) const {
        return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& l) { return l == text; });
    }
    // Searching at position 0 only tests the start of each line.
    int CountStartingWith(std::string_view prefix) const {
        return static_cast<int>(std::count_if(Lines.begin(), Lines.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    std::vector<std::string> Lines;
    std::vector<std::string> Errors;

private:
    int mId = 0;
};

}  // namespace vellmoor::test
