/*
 * Checks what the UIManager entry points do when no screen has been registered. Each call must
 * return normally, leave a log line where one is checked, and never run the caller's callback. For
 * the two calls that return a completion, the completion fault log must also record that it was
 * never reported.
 */
#include "src/ui/UIManager.h"

#include "engine/core/World.h"
#include "tests/src/ui/support/ScreensTestWorld.h"
#include "tests/support/CompletionFaultLog.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace vellmoor::ui {
namespace {

TEST(UIManagerTest, EntryPointsWithoutTheirScreenLogAndReportNothing) {
    // Passing false as the third argument gives a world without the screens, which is the
    // condition under test.
    test::ScreensTestWorld w(1920, 1080, false);
    engine::test::LogCapture log;
    engine::test::CompletionFaultLog faults;
    bool reported = false;
    UIManager::StartPauseScreenShow(state::StartPauseScreenType::Start)
        .Then([&reported](state::StartPauseBtnTypes) { reported = true; });
    UIManager::FinishScreenShow().Then([&reported](state::FinishBtnTypes) { reported = true; });
    UIManager::BombScreenShow([&reported](state::BombBtnTypes) { reported = true; });
    // Lets a second pass, so that a report delivered late, and not just during the call, would
    // also be caught.
    w.Seconds(1.0);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(log.Has("[UIManager] StartPauseScreenShow: no screen registered"));
    EXPECT_TRUE(log.Has("[UIManager] FinishScreenShow: no screen registered"));
    // Two faults for three calls: the start/pause and finish entry points hand out completions,
    // while the bomb one takes a plain callback and so has no completion that could stall.
    EXPECT_EQ(faults.Faults,
              std::vector<engine::CompletionFault>(2, engine::CompletionFault::NeverReported))
        << "the completion handed out names the stall";
}

}  // namespace
}  // namespace vellmoor::ui
