// A World on a manual wall clock that moves with every frame, as the headless backend's does.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/World.h"

#include <memory>

namespace vellmoor::test {

class ClockedWorld final {
public:
    explicit ClockedWorld(engine::DateTime utc = engine::DateTime::FromParts(2026, 12, 23, 12, 0, 0),
                          engine::TimeSpan offset = {})
        : mClock(new engine::ManualClock(utc, offset)), World(std::unique_ptr<engine::IClock>(mClock)) {}

    /// Runs frames of dt seconds, the wall clock advancing by the same.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            mClock->Advance(engine::TimeSpan::FromSeconds(dt));
            World.Step(dt);
        }
    }
    /// Runs frames until seconds of game time have passed.
    void Seconds(double seconds, float dt = 0.1f) { Frames(static_cast<int>(seconds / dt + 0.5), dt); }
    engine::ManualClock& Clock() { return *mClock; }

private:
    engine::ManualClock* mClock;  // owned by World

public:
    engine::World World;
};

}  // namespace vellmoor::test
