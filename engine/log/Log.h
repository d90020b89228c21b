// The engine log: one process-wide stream of messages with listeners.
//
// Messages name their component in brackets ("[AdsManager] Show Banner"). Listeners are called
// synchronously on the thread that logs, so a listener that touches game state must queue the
// message and handle it on the main thread. Logging is safe from any thread.
//
// Messages below the process's level (Info unless the build setting LOG_LEVEL says otherwise)
// are dropped. A line that would carry a whole file (a string table, the configuration) prints
// the file's name and size at the Info level and the content only at the Debug level, so that
// a start's log stays short enough to find real errors in.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log final {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    /// Writes one message to the console sink (if any) and to every listener.
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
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

    /// An Info line: opening followed by content at the Debug level, else by the file's name
    /// and the content's size ("loca/en (5120 bytes)").
    static void InfoContent(std::string_view opening, std::string_view fileName, std::string_view content);

    /// The lowest level written; lower messages are dropped.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }
    /// The level named "debug", "info", "warning" or "error" (any letter case), or nothing.
    static std::optional<LogLevel> ParseLevel(std::string_view name);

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
