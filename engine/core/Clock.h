// Wall-clock time for the game, injectable so that tests and the harness can move it.
//
// UtcNow is the device's clock; LocalNow applies the device's offset from UTC. The manual clock
// never moves by itself: the headless backend advances it with every frame it runs.
#pragma once

#include "engine/core/DateTime.h"

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    /// The device's local offset from UTC.
    virtual TimeSpan LocalOffset() const = 0;
    DateTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

/// The operating system's clock and time zone.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime utc = DateTime::FromParts(2026, 1, 1), TimeSpan offset = {})
        : mUtc(utc), mOffset(offset) {}
    DateTime UtcNow() const override { return mUtc; }
    TimeSpan LocalOffset() const override { return mOffset; }
    void Set(DateTime utc) { mUtc = utc; }
    void SetOffset(TimeSpan offset) { mOffset = offset; }
    void Advance(TimeSpan by) { mUtc = mUtc + by; }

private:
    DateTime mUtc;
    TimeSpan mOffset;
};

}  // namespace engine
