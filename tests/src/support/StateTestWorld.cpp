/*
 * Builds a game World around a manual clock, an in-memory store, fixture resources and a test
 * device, and rebuilds it on carried-over data to imitate a cold start. The World owns these
 * services while the class keeps plain pointers into them, so a rebuild replaces the World and the
 * pointers together. Init drives the asynchronous loading of the game state by stepping frames.
 * CaptureEvents fills the list that EventTexts turns into strings for comparison.
 */
#include "tests/src/support/StateTestWorld.h"

#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/prefs/Prefs.h"
#include "src/analytics/GameDataAnalytics.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/state/GlobalGameData.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <variant>

namespace vellmoor::test {

std::string FixturePath() { return std::string(VELLMOOR_SOURCE_DIR) + "/tests/src/state/fixtures"; }

namespace {

// Goes through the typed setters so that a value keeps its type in the new store: an int stays an
// int, a float a float, and the rest is written as a string.
void copyPrefs(const engine::MemoryPrefs& from, engine::MemoryPrefs& to) {
    for (const auto& [key, value] : from.Entries()) {
        std::visit(
            [&to, k = std::string_view(key)](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) to.SetInt(k, v);
                else if constexpr (std::is_same_v<T, float>) to.SetFloat(k, v);
                else to.SetString(k, v);
            },
            value);
    }
}

}  // namespace

StateTestWorld::StateTestWorld(std::uint64_t seed, engine::DateTime start, const std::string& package) {
    build(seed, start, std::make_unique<engine::MemoryPrefs>(), std::make_unique<FixtureResources>(package), "1.0.0");
}

StateTestWorld::~StateTestWorld() = default;

void StateTestWorld::build(std::uint64_t seed, engine::DateTime start, std::unique_ptr<engine::MemoryPrefs> prefs,
                           std::unique_ptr<FixtureResources> resources, std::string version) {
    auto clock = std::make_unique<engine::ManualClock>(start);
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    mClock = clock.get();
    mWorld = std::make_unique<engine::World>(std::move(clock), seed);
    mPrefs = prefs.get();
    mWorld->ProvideService<engine::IPrefs>(std::move(prefs));
    mResources = resources.get();
    mWorld->ProvideService<engine::IResources>(std::move(resources));
    analytics::GameDataAnalytics::Provide(*mWorld);
    auto device = std::make_unique<TestDevice>();
    device->Version = std::move(version);
    mDevice = device.get();
    mWorld->ProvideService<engine::IDevice>(std::move(device));
    mEvents.clear();
}

void StateTestWorld::Init() {
    bool done = false;
    state::GlobalGameData::Init().Then([&done] { done = true; });
    // At most ten frames are stepped, so a load that never finishes fails the test instead of
    // hanging it.
    for (int i = 0; i < 10 && !done; ++i) Step();
    ASSERT_TRUE(done) << "GlobalGameData::Init did not finish";
}

void StateTestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) mWorld->Step(FRAME);
}

// What must outlive the old World is copied first, since the reset destroys the services that the
// member pointers refer to. Of the device only the version is carried over; its other settings go
// back to the TestDevice defaults.
void StateTestWorld::Relaunch(std::uint64_t seed) {
    auto saved = std::make_unique<engine::MemoryPrefs>();
    copyPrefs(*mPrefs, *saved);
    const engine::DateTime now = mClock->UtcNow();
    auto resources = std::make_unique<FixtureResources>(*mResources);
    std::string version = mDevice->Version;
    mWorld.reset();
    build(seed, now, std::move(saved), std::move(resources), std::move(version));
}

// Needed again after a Relaunch, because the manager lives in the old World and build clears the
// captured list.
void StateTestWorld::CaptureEvents() {
    auto& manager = mWorld->CreateObject("GameEventsAnalyticsManager").AddComponent<analytics::GameEventsAnalyticsManager>();
    manager.SetupDI({});
    manager.OnEventDispatchedEvent.Add(this, this, [this](const analytics::EventData& ev) { mEvents.push_back(ev); });
}

std::vector<std::string> StateTestWorld::EventTexts(const std::string& param) const {
    std::vector<std::string> out;
    for (const auto& ev : mEvents) {
        std::string text(analytics::ToString(ev.EventName));
        // An event without the parameter gives its bare name; one whose parameter holds the string
        // "abc" gives "name:abc".
        if (!param.empty()) {
            if (const analytics::EventValue* v = ev.Parameters.Find(param)) {
                text += ':';
                std::visit(
                    [&text](const auto& value) {
                        using T = std::decay_t<decltype(value)>;
                        if constexpr (std::is_same_v<T, std::string>) text += value;
                        else if constexpr (std::is_same_v<T, analytics::Decimal>) text += std::to_string(value.Value);
                        else text += std::to_string(value);
                    },
                    *v);
            }
        }
        out.push_back(std::move(text));
    }
    return out;
}

}  // namespace vellmoor::test
