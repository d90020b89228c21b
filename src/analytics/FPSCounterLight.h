// The session frame-rate probe. Every half second of real time (unaffected by the time scale)
// it measures the frame rate since the previous sample and adds it, rounded half to even, to
// the session's sum. A session is the time since the application last gained focus: a focus
// gain starts a new one, a focus loss logs the finished session's average and keeps it, so
// SessionFPS read right after the loss answers for that session.
//
// The sum stops growing before it could overflow: a sample that would be added to a sum above
// INT32 max minus 10001 is ignored, and so is a sample too large to be added at all.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace vellmoor::analytics {

class FPSCounterLight final : public engine::Component {
public:
    static constexpr int SESSION_SUM_LIMIT = 2147473646;

    /// The live probe, or nullptr.
    static FPSCounterLight* Instance();
    /// The current session's average (integer division); 0 without a sample or a probe.
    static int SessionFPS();

    /// The last measured frame rate.
    float FpsCount() const { return mFpsCount; }
    int SessionFpsSum() const { return mSessionFpsSum; }
    int SessionFpsSumCount() const { return mSessionFpsSumCnt; }
    /// Adds one measured frame rate to the session (the sampling task's step).
    void AddSample(double fps);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    engine::Task sampling();

    float mFrequency = 0.5f;
    float mFpsCount = 0.0f;
    int mSessionFpsSum = 0;
    int mSessionFpsSumCnt = 0;
};

}  // namespace vellmoor::analytics
