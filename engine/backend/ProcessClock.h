// Time since the process started, as the kernel recorded its start (Linux: /proc/self/stat, in
// clock ticks of 10 ms on common kernels). The start is rounded down to a whole tick, so the
// time reported is at most one tick longer than the true one, never shorter: what start-up
// measurements need, which must not flatter.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

class ProcessClock final {
public:
    /// Milliseconds from the process's start to now; none where the system does not tell.
    static std::optional<double> MillisecondsSinceStart();
    /// The process start time field (clock ticks since boot) of a /proc/PID/stat line.
    static std::optional<unsigned long long> StartTicks(std::string_view statLine);
};

}  // namespace engine
