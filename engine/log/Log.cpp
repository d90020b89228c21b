/*
 * Filters messages by level, prints them to the console and passes them to the registered
 * listeners. All state sits in one process-wide object with two locks: Dispatch serialises
 * delivery, and Mutex guards the listener list and console pointer for short moments. Code that
 * needs both takes Dispatch first; the opposite order could deadlock.
 */
#include "engine/log/Log.h"

#include "engine/text/AsciiCase.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex Mutex;
    // Held while listeners are called, so that a removed listener is never called after
    // RemoveListener returns (its owner may go away then). Recursive: a listener may log.
    std::recursive_mutex Dispatch;
    std::vector<std::pair<int, Log::Listener>> Listeners;
    int NextId = 1;
    std::FILE* Console = stderr;
    std::atomic<LogLevel> Level{LogLevel::Info};
};

// The static is built on first use, so code running during static initialisation can already log.
LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "W ";
        case LogLevel::Error: return "E ";
        case LogLevel::Debug: return "D ";
        case LogLevel::Info: break;
    }
    return "I ";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // The level is atomic, so a dropped message costs no lock.
    if (!Enabled(level)) return;
    std::lock_guard dispatch(state().Dispatch);
    std::vector<std::pair<int, Listener>> listeners;
    std::FILE* console = nullptr;
    {
        std::lock_guard lock(state().Mutex);
        // Listeners run from a copy after Mutex is released, so one may call AddListener without
        // deadlocking or disturbing the loop. A listener added that way gets its first message
        // with the next Write.
        listeners = state().Listeners;
        console = state().Console;
    }
    if (console != nullptr) {
        fmt::print(console, "{}{}\n", prefix(level), message);
    }
    for (auto& [id, listener] : listeners) {
        listener(level, message);
    }
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(state().Mutex);
    int id = state().NextId++;
    state().Listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    // Waits for a delivery on another thread to finish. Mutex alone would not do, as Write lets go
    // of it before calling listeners.
    std::lock_guard dispatch(state().Dispatch);
    std::lock_guard lock(state().Mutex);
    std::erase_if(state().Listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::InfoContent(std::string_view opening, std::string_view fileName, std::string_view content) {
    // Both branches write at the Info level, so a level of Warning or Error drops the line
    // altogether.
    if (Enabled(LogLevel::Debug)) {
        Info("{}{}", opening, content);
    } else {
        Info("{}{} ({} bytes)", opening, fileName, content.size());
    }
}

void Log::SetLevel(LogLevel level) { state().Level.store(level, std::memory_order_relaxed); }

// Relaxed order is enough because no other data depends on the level.
LogLevel Log::Level() { return state().Level.load(std::memory_order_relaxed); }

std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    const std::string lower = ToLowerAscii(name);
    if (lower == "debug") return LogLevel::Debug;
    if (lower == "info") return LogLevel::Info;
    if (lower == "warning") return LogLevel::Warning;
    if (lower == "error") return LogLevel::Error;
    return std::nullopt;
}

void Log::SetConsole(std::FILE* file) {
    std::lock_guard lock(state().Mutex);
    state().Console = file;
}

}  // namespace engine
