// Frame time of a World. All times are in seconds.
//
// The backend steps the World with the real (unscaled) duration of the frame. Game time is that
// duration times TimeScale, capped at MAX_DELTA_TIME per frame so a long stall does not jump a
// countdown; real time is never scaled or capped.
#pragma once

#include <cstdint>

namespace engine {

class Time final {
public:
    static constexpr float MAX_DELTA_TIME = 1.0f / 3.0f;

    /// Game-time duration of the current frame (scaled).
    float DeltaTime() const { return mDelta; }
    /// Real duration of the current frame.
    float UnscaledDeltaTime() const { return mUnscaledDelta; }
    /// Game time since the World started, up to the end of the current frame.
    double GameTime() const { return mGameTime; }
    /// Real time since the World started, up to the end of the current frame.
    double RealTime() const { return mRealTime; }
    /// Number of frames begun so far; the first frame is 1.
    std::int64_t FrameCount() const { return mFrame; }
    float TimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) { mTimeScale = scale < 0.0f ? 0.0f : scale; }
    /// Frames per second the backend paces to; -1 means as fast as the display allows.
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int fps) { mTargetFrameRate = fps; }

    /// Begins a frame of the given real duration. Called by World::Step only.
    void BeginFrame(float unscaledDelta);

private:
    float mDelta = 0.0f;
    float mUnscaledDelta = 0.0f;
    double mGameTime = 0.0;
    double mRealTime = 0.0;
    std::int64_t mFrame = 0;
    float mTimeScale = 1.0f;
    int mTargetFrameRate = -1;
};

inline void Time::BeginFrame(float unscaledDelta) {
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    mUnscaledDelta = unscaledDelta;
    const float scaled = unscaledDelta * mTimeScale;
    mDelta = scaled > MAX_DELTA_TIME ? MAX_DELTA_TIME : scaled;
    mGameTime += mDelta;
    mRealTime += mUnscaledDelta;
    ++mFrame;
}

}  // namespace engine
