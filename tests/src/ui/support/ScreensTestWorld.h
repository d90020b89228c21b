// A World for screen tests: a manual wall clock that moves with every frame, an in-memory
// store, the shipped package (for the string tables), a scripted device with a screen, and
// the game's screens layout on its main canvas.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/Screen.h"
#include "src/analytics/GameDataAnalytics.h"
#include "src/diagnostics/DebugPanelLayout.h"
#include "src/ui/ScreensLayout.h"
#include "tests/src/support/FixtureResources.h"
#include "tests/src/support/TestDevice.h"

#include <memory>
#include <string>

namespace vellmoor::test {

class ScreensTestWorld final {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit ScreensTestWorld(int width = 1920, int height = 1080, bool withLayout = true) {
        auto clock = std::make_unique<engine::ManualClock>(engine::DateTime::FromParts(2026, 12, 23, 12));
        mClock = clock.get();
        mWorld = std::make_unique<engine::World>(std::move(clock), 1);
        mWorld->ProvideService<engine::IPrefs>(std::make_unique<engine::MemoryPrefs>());
        mWorld->ProvideService<engine::IResources>(
            std::make_unique<FixtureResources>(std::string(VELLMOOR_SOURCE_DIR) + "/assets"));
        auto device = std::make_unique<TestDevice>();
        device->ScreenValue = {width, height, 160.0f};
        mWorld->ProvideService<engine::IDevice>(std::move(device));
        analytics::GameDataAnalytics::Provide(*mWorld);
        mWorld->Static<engine::Screen>().Set(width, height);
        if (withLayout) {
            engine::ConstructionBatch batch(*mWorld);
            ui::ScreensLayout::BuildMainCanvas(*mWorld);
            diagnostics::DebugPanelLayout::Build(*mWorld);
        }
    }

    engine::World& World() { return *mWorld; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            mClock->Advance(engine::TimeSpan::FromSeconds(FRAME));
            mWorld->Step(FRAME);
        }
    }
    /// Frames until seconds of game time have passed.
    void Seconds(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5)); }

private:
    engine::ManualClock* mClock = nullptr;
    std::unique_ptr<engine::World> mWorld;
};

}  // namespace vellmoor::test
