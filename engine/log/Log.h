// The engine log: one process-wide stream of messages with listeners.
//
// Messages name their component in brackets ("[AdsManager] Show Banner"). Listeners are called
// synchronously on the thread that logs, so a listener that touches game state must queue the
// message and handle it on the main thread. Logging is safe from any thread.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log final {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    /// Writes one message to the console sink (if any) and to every listener.
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    /// Adds a listener; the returned id removes it again.
    static int AddListener(Listener listener);
    /// Removes a listener; once it returns the listener is not running on any thread and is
    /// never called again. Messages are dispatched one at a time, so a listener must not wait
    /// for a thread that may be logging.
    static void RemoveListener(int id);

    /// Where messages are echoed as text lines; nullptr silences the console (default stderr).
    static void SetConsole(std::FILE* file);
};

}  // namespace engine
