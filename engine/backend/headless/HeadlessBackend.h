// Runs a World without a window: every frame is exactly 1/fps seconds of a virtual clock, so a
// run is the same frame by frame whatever the machine's speed. Nothing is drawn; the World's
// render state is kept as it would be for a window.
//
// The wall clock is a ManualClock owned by the backend, not by the World: it survives a kill
// or a quit, so a restart is a cold start on the same clock (and the same data folder, which
// the composition opens). Every frame advances the clock by the frame's duration before the
// World steps; the ticks are carried exactly, so 60 frames at 60 fps are one second to the tick.
//
// Ending the application:
//   Kill  — the process dies: the World is destroyed with no focus loss (so nothing is saved);
//   Quit  — the operating system takes the focus, then the World is destroyed.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class HeadlessBackend final {
public:
    /// Builds the application into a fresh World: its services, then its first scene.
    using Composition = std::function<void(World&)>;

    /// fps must be positive; seed feeds the World's random source on every start.
    HeadlessBackend(int fps, std::uint64_t seed);
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;
    ~HeadlessBackend();

    ManualClock& Clock() { return mClock; }
    int Fps() const { return mFps; }
    /// The real duration of one frame, in seconds.
    float FrameSeconds() const { return 1.0f / static_cast<float>(mFps); }

    bool IsRunning() const { return mWorld != nullptr; }
    /// The running World; a logic error when none runs.
    World& GetWorld() const;

    /// Creates the World, runs the composition and the first frame. A logic error while one runs;
    /// when the composition or the first frame throws, the World is dropped and the error passes on.
    void Start(Composition composition);
    /// A cold start with the composition of the last Start.
    void Restart();
    /// Runs one frame.
    void Frame();
    void Frames(int count);
    /// The application loses or regains the focus (delivered at once, no frame runs).
    void SetFocus(bool hasFocus);
    void Kill();
    void Quit();

private:
    std::uint64_t mSeed;
    int mFps;
    ManualClock mClock;
    std::int64_t mTickRemainder = 0;  // ticks × fps not yet advanced
    Composition mComposition;
    std::unique_ptr<World> mWorld;
};

}  // namespace engine
