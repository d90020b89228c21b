#include "engine/backend/ProcessClock.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

#include <time.h>
#include <unistd.h>

namespace engine {

std::optional<unsigned long long> ProcessClock::StartTicks(std::string_view statLine) {
    // The command name in parentheses may hold spaces and parentheses itself: fields are counted
    // from the last closing one, which is followed by field 3 (the state); the start is field 22.
    constexpr int START_FIELD = 22;
    const std::size_t close = statLine.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view rest = statLine.substr(close + 1);
    for (int field = 3; field <= START_FIELD; ++field) {
        const std::size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(begin);
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (field == START_FIELD) {
            unsigned long long ticks = 0;
            const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + end, ticks);
            if (ec != std::errc() || ptr != rest.data() + end) return std::nullopt;
            return ticks;
        }
        rest.remove_prefix(end);
    }
    return std::nullopt;
}

std::optional<double> ProcessClock::MillisecondsSinceStart() {
    std::ifstream in("/proc/self/stat");
    const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto ticks = StartTicks(line);
    const long perSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    // The kernel counts a process's start on the boot clock, suspended time included.
    if (!ticks || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    const double startMs = static_cast<double>(*ticks) * 1000.0 / static_cast<double>(perSecond);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - startMs;
}

}  // namespace engine
