/*
 * Converts the system's time and zone offset to ticks.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // 1,550 ns past the epoch adds 15 ticks; the rest is dropped.
    return DateTime(DateTime::UNIX_EPOCH_TICKS + since / 100);
}

// Looked up for the present moment, so daylight saving counts: two hours east of UTC gives 7200
// seconds.
TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace engine
