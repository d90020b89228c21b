/*
 * Checks a frame rate probe that adds rounded samples to a session sum and reports their average
 * through static calls. Frames are stepped with chosen durations, so each sample has a known
 * value. Gaining focus begins a new session and losing it logs the average.
 */
#include "src/analytics/FPSCounterLight.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellmoor::analytics {
namespace {

class FPSCounterLightTest : public ::testing::Test {
protected:
    FPSCounterLightTest() : mProbe(mWorld.CreateObject("FPS").AddComponent<FPSCounterLight>()) {
        mWorld.Step(0.01f);  // Start: the sampling task begins here
    }
    /// Frames of a constant real duration until one sample has been taken.
    void sampleAt(float frameSeconds) {
        // Waiting for the counter to change spares the tests from knowing how many frames one
        // sample takes. It would loop without end if sampling had stopped.
        const int before = mProbe.SessionFpsSumCount();
        while (mProbe.SessionFpsSumCount() == before) mWorld.Step(frameSeconds);
    }

    engine::World mWorld;
    FPSCounterLight& mProbe;
};

TEST_F(FPSCounterLightTest, AveragesRoundedSamplesOfTheSessionInRealTime) {
    EXPECT_EQ(FPSCounterLight::Instance(), &mProbe);
    EXPECT_EQ(FPSCounterLight::SessionFPS(), 0) << "no sample yet";
    mWorld.GetTime().SetTimeScale(0.0f);  // a paused game still measures its frames
    sampleAt(1.0f / 59.6f);
    sampleAt(1.0f / 60.4f);
    sampleAt(1.0f / 30.2f);
    // The samples round to 60, 60 and 30 before they are added, which gives 150 and, over three
    // samples, an average of 50.
    EXPECT_EQ(mProbe.SessionFpsSum(), 150);
    EXPECT_EQ(FPSCounterLight::SessionFPS(), 50);
    EXPECT_NEAR(mProbe.FpsCount(), 30.2f, 0.01f);
}

TEST_F(FPSCounterLightTest, RoundsHalvesToTheEvenNeighbour) {
    // Five frames in two seconds: 2.5 fps; fifteen frames in two seconds: 7.5 fps.
    for (int i = 0; i < 4; ++i) mWorld.Step(0.0625f);
    // Four frames of 0.0625 s and one of 1.75 s make exactly 2 s. These durations are exact in
    // binary, so 2.5 is a true tie and rounds down to 2.
    mWorld.Step(1.75f);
    ASSERT_EQ(mProbe.SessionFpsSumCount(), 1);
    EXPECT_EQ(mProbe.SessionFpsSum(), 2);
    for (int i = 0; i < 14; ++i) mWorld.Step(0.03125f);
    // Here 14 times 0.03125 s plus 1.5625 s is again 2 s, and the tie at 7.5 rounds up to 8.
    mWorld.Step(1.5625f);
    ASSERT_EQ(mProbe.SessionFpsSumCount(), 2);
    EXPECT_EQ(mProbe.SessionFpsSum(), 2 + 8);
}

TEST_F(FPSCounterLightTest, FocusGainStartsASessionAndFocusLossLogsItsAverage) {
    std::vector<std::string> log;
    const int id = engine::Log::AddListener([&](engine::LogLevel, std::string_view m) { log.emplace_back(m); });
    sampleAt(1.0f / 20.0f);
    mWorld.SetApplicationFocus(false);
    EXPECT_EQ(FPSCounterLight::SessionFPS(), 20) << "kept after the loss";
    mWorld.SetApplicationFocus(true);
    // The reset comes with the focus gain, not the loss, so the old average stays readable while
    // the application is in the background.
    EXPECT_EQ(FPSCounterLight::SessionFPS(), 0);
    sampleAt(1.0f / 40.0f);
    mWorld.SetApplicationFocus(false);
    engine::Log::RemoveListener(id);
    EXPECT_EQ(FPSCounterLight::SessionFPS(), 40);
    EXPECT_EQ(log, (std::vector<std::string>{"[Session FPS] 20", "[Session FPS] 40"}));
}

TEST_F(FPSCounterLightTest, StopsAddingBeforeTheSumCouldOverflow) {
    constexpr int NEAR_LIMIT = 2147473536;  // exact as a float, 110 below the limit
    mProbe.AddSample(NEAR_LIMIT);
    mProbe.AddSample(60.0);
    mProbe.AddSample(60.0);  // the sum was still at or below the limit
    EXPECT_EQ(mProbe.SessionFpsSum(), NEAR_LIMIT + 120);
    // After two samples of 60 the sum is 10 above the limit, so this one changes neither the sum
    // nor the count.
    mProbe.AddSample(60.0);
    EXPECT_EQ(mProbe.SessionFpsSumCount(), 3);
    EXPECT_EQ(mProbe.SessionFpsSum(), NEAR_LIMIT + 120);
}

TEST(FPSCounterLight, StopsItsTaskAndLeavesNoInstanceWhenDestroyed) {
    engine::World world;
    auto& object = world.CreateObject("FPS");
    auto& probe = object.AddComponent<FPSCounterLight>();
    world.Step(0.01f);
    EXPECT_TRUE(probe.IsTaskRunning("FPS"));
    world.DestroyImmediate(object);
    EXPECT_EQ(FPSCounterLight::Instance(), nullptr);
    // The static call must cope with a missing instance and answer 0.
    EXPECT_EQ(FPSCounterLight::SessionFPS(), 0);
}

}  // namespace
}  // namespace vellmoor::analytics
