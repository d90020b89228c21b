/*
 * Checks a backend that runs a world frame by frame on a virtual clock: how far the clock goes,
 * what kill, quit, restart and a failed start leave behind, and what a lost focus does to touches.
 */
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The vector belongs to the test and must outlive the probe, so that the calls can still be read
// once the world is gone.
class FocusProbe final : public Component {
public:
    explicit FocusProbe(std::vector<bool>& calls) : mCalls(calls) {}
    void OnApplicationFocus(bool hasFocus) override { mCalls.push_back(hasFocus); }

private:
    std::vector<bool>& mCalls;
};

TEST(HeadlessBackend, FramesAdvanceTheVirtualClockToTheTick) {
    // Seven frames don't split a second evenly in decimal units, so a rounding error repeated in
    // each frame would show in the exact comparison.
    for (int fps : {60, 7, 1000}) {
        HeadlessBackend backend(fps, 1);
        const DateTime start = backend.Clock().UtcNow();
        backend.Start(nullptr);
        // Start has already run one frame: at 60 a second, 179 more make 180, which is 3 seconds.
        backend.Frames(fps * 3 - 1);
        EXPECT_EQ((backend.Clock().UtcNow() - start).Ticks(), 3 * TimeSpan::TICKS_PER_SECOND) << fps;
        EXPECT_EQ(backend.GetWorld().GetTime().FrameCount(), fps * 3);
        EXPECT_NEAR(backend.GetWorld().GetTime().RealTime(), 3.0, 1e-3);
        EXPECT_EQ(backend.GetWorld().Clock().UtcNow(), backend.Clock().UtcNow());
    }
}

TEST(HeadlessBackend, QuitLosesTheFocusFirstKillDoesNotAndRestartIsACleanStart) {
    std::vector<bool> calls;
    int starts = 0;
    HeadlessBackend backend(60, 1);
    backend.Start([&](World& world) {
        ++starts;
        world.CreateObject("probe").AddComponent<FocusProbe>(calls);
    });
    backend.Frames(5);
    backend.Kill();
    EXPECT_FALSE(backend.IsRunning());
    EXPECT_TRUE(calls.empty());
    const DateTime killedAt = backend.Clock().UtcNow();
    backend.Restart();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(backend.GetWorld().GetTime().FrameCount(), 1);
    EXPECT_GT(backend.Clock().UtcNow(), killedAt);  // the same clock goes on
    backend.Quit();
    // One entry for two runs: the killed world's probe reported nothing, the second one's reported
    // the loss on Quit.
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_THROW(backend.GetWorld(), std::logic_error);
    EXPECT_THROW(backend.Frame(), std::logic_error);
}

TEST(HeadlessBackend, AStartThatThrowsLeavesNothingRunning) {
    HeadlessBackend backend(60, 1);
    EXPECT_THROW(backend.Start([](World&) { throw std::runtime_error("broken build"); }), std::runtime_error);
    EXPECT_FALSE(backend.IsRunning());
    // The same backend must start again after the failure; a null callback is accepted.
    backend.Start(nullptr);
    EXPECT_TRUE(backend.IsRunning());
}

TEST(HeadlessBackend, LosingTheFocusCancelsTheFingersThatAreDown) {
    HeadlessBackend backend(60, 1);
    backend.Start(nullptr);
    Input& input = backend.GetWorld().GetInput();
    input.TouchDown(0, {10, 10});
    input.TouchDown(3, {50, 50});
    backend.Frame();
    backend.SetFocus(false);
    // The cancellations show in the frame after the loss, where both fingers still count; one
    // frame later they are gone.
    backend.Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    for (const Touch& touch : input.Touches()) EXPECT_EQ(touch.Phase, TouchPhase::Canceled) << touch.FingerId;
    backend.Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.IsFingerDown(0));
    EXPECT_FALSE(input.IsFingerDown(3));
}

}  // namespace
}  // namespace engine
