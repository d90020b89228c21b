/*
 * Counts frames over stretches of real time and keeps an integer sum and sample count for the
 * session average. Awake registers the component in a slot of the current World, Start launches
 * the sampling loop, and OnDestroy stops the loop and gives up the slot. The static readers go
 * through that slot, so they need no reference to the probe.
 */
#include "src/analytics/FPSCounterLight.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <cmath>
#include <limits>

namespace vellmoor::analytics {
namespace {

struct FpsProbeState {
    FPSCounterLight* Instance = nullptr;
};

// Null when no World is current, which lets Instance, SessionFPS and OnDestroy run then; Awake
// needs a current World.
FpsProbeState* state() {
    engine::World* world = engine::World::CurrentOrNull();
    return world != nullptr ? &world->Static<FpsProbeState>() : nullptr;
}

}  // namespace

FPSCounterLight* FPSCounterLight::Instance() {
    FpsProbeState* s = state();
    return s != nullptr ? s->Instance : nullptr;
}

int FPSCounterLight::SessionFPS() {
    const FPSCounterLight* probe = Instance();
    if (probe == nullptr || probe->mSessionFpsSumCnt == 0) return 0;
    return probe->mSessionFpsSum / probe->mSessionFpsSumCnt;
}

void FPSCounterLight::Awake() { state()->Instance = this; }

void FPSCounterLight::Start() { StartTask(sampling(), "FPS"); }

void FPSCounterLight::OnDestroy() {
    StopTask("FPS");
    // A later probe's Awake overwrites the slot, so it is cleared only if it still points here.
    if (FpsProbeState* s = state(); s != nullptr && s->Instance == this) s->Instance = nullptr;
}

void FPSCounterLight::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        mSessionFpsSum = 0;
        mSessionFpsSumCnt = 0;
    } else {
        engine::Log::Info("[Session FPS] {}", SessionFPS());
    }
}

engine::Task FPSCounterLight::sampling() {
    const engine::Time& time = GetWorld().GetTime();
    for (;;) {
        const std::int64_t startFrame = time.FrameCount();
        const double startTime = time.RealTime();
        co_await engine::WaitRealSeconds{mFrequency};
        const double seconds = time.RealTime() - startTime;
        // 30 frames in 0.5 seconds give 60. A span of zero is skipped, as it would divide by zero.
        if (seconds > 0.0) AddSample(static_cast<double>(time.FrameCount() - startFrame) / seconds);
    }
}

void FPSCounterLight::AddSample(double fps) {
    mFpsCount = static_cast<float>(fps);
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(static_cast<double>(mFpsCount));
    if (mSessionFpsSum > SESSION_SUM_LIMIT) return;
    // Written as a negated range test so that NaN fails it too. The sum is not negative, so the
    // subtraction cannot overflow. A rejected sample still shows in FpsCount; 59.5 and 60.5 are
    // both added as 60.
    if (!(rounded >= 0.0 && rounded <= static_cast<double>(std::numeric_limits<int>::max() - mSessionFpsSum))) return;
    mSessionFpsSum += static_cast<int>(rounded);
    ++mSessionFpsSumCnt;
}

}  // namespace vellmoor::analytics
