// A World for game-state tests: a manual clock, an in-memory store, the fixture package of
// tests/src/state/fixtures and a scripted device. Relaunch() ends the World and starts a fresh
// one on the same stored data (and clock), as a cold start of the game would.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefs.h"
#include "src/analytics/EventData.h"
#include "tests/src/support/FixtureResources.h"
#include "tests/src/support/TestDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vellmoor::test {

class StateTestWorld final {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit StateTestWorld(std::uint64_t seed = 1,
                            engine::DateTime start = engine::DateTime::FromParts(2026, 12, 23, 12));
    ~StateTestWorld();

    engine::World& World() { return *mWorld; }
    engine::ManualClock& Clock() { return *mClock; }
    engine::MemoryPrefs& Prefs() { return *mPrefs; }
    FixtureResources& Resources() { return *mResources; }
    TestDevice& Device() { return *mDevice; }

    /// Runs GlobalGameData::Init to its end (a test failure if it does not finish).
    void Init();
    void Step(int frames = 1);
    /// A cold start on the same stored data, clock time and package overrides; the device
    /// version stays as set.
    void Relaunch(std::uint64_t seed = 1);

    /// Captures the game events dispatched from now on (creates the events manager).
    void CaptureEvents();
    /// Events dispatched so far, as "name" or "name:param" for the parameter asked.
    std::vector<std::string> EventTexts(const std::string& param = {}) const;

private:
    void build(std::uint64_t seed, engine::DateTime start, std::unique_ptr<engine::MemoryPrefs> prefs,
               std::unique_ptr<FixtureResources> resources, std::string version);

    engine::ManualClock* mClock = nullptr;
    engine::MemoryPrefs* mPrefs = nullptr;
    FixtureResources* mResources = nullptr;
    TestDevice* mDevice = nullptr;
    std::unique_ptr<engine::World> mWorld;
    std::vector<analytics::EventData> mEvents;
};

/// The fixture package folder.
std::string FixturePath();

}  // namespace vellmoor::test
