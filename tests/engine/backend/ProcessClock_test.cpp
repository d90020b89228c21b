/*
 * Checks that the start ticks are parsed from a process status line, and that this process's age
 * is present and not negative.
 */
#include "engine/backend/ProcessClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ProcessClock, ReadsTheStartFieldPastACommandNameWithSpacesAndParentheses) {
    constexpr const char* TAIL = " S 1 2 3 0 -1 4194560 100 0 0 0 5 6 0 0 20 0 1 0 987654 1000 200";
    EXPECT_EQ(ProcessClock::StartTicks(std::string("1234 (vellmoor)") + TAIL), 987654u);
    // The name holds parentheses itself, so the fields must be counted from the last closing one.
    EXPECT_EQ(ProcessClock::StartTicks(std::string("1234 (a) b (c))") + TAIL), 987654u);
    // Empty, no parentheses, too few fields, and a start field that isn't a number.
    for (const char* bad : {"", "1234 vellmoor S 1 2", "1234 (vellmoor) S 1 2 3", "1234 (x) S 1 2 3 0 -1 1 1 0 0 0 5 6 0 0 20 0 1 0 12ab 1"}) {
        EXPECT_FALSE(ProcessClock::StartTicks(bad)) << bad;
    }
}

TEST(ProcessClock, ThisProcessStartedInThePast) {
    const auto ms = ProcessClock::MillisecondsSinceStart();
    ASSERT_TRUE(ms);
    EXPECT_GE(*ms, 0.0);
}

}  // namespace
}  // namespace engine
