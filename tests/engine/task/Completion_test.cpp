/*
 * These tests fix the contract between a Completer, which reports a result, and the Completion
 * handed out for it, which can be awaited in a task or given a callback. They cover when waiters
 * run, what counts as a fault and what happens when tasks, components or Worlds go away first.
 * Where a fault log is used it is declared first, so it is destroyed last and is still there while
 * the World and completers are torn down.
 */
#include "engine/task/Completion.h"

#include "engine/core/World.h"
#include "tests/support/CompletionFaultLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Exists only to have something that can start and stop tasks.
class Owner final : public Component {};

// Work a component reports when it is done; it may be destroyed first.
class Worker final : public Component {
public:
    Completer<> Pending;
};

using FaultLog = test::CompletionFaultLog;

// The results go out through references, so the caller's variables must outlive the task or its
// stopping. The frame is read after the await and is therefore the one in which the task resumed.
Task awaitValue(Completion<int> completion, std::optional<int>& got, std::int64_t& frame) {
    got = co_await completion;
    frame = World::Current().GetTime().FrameCount();
}

TEST(Completion, AnAwaitingTaskResumesOnTheFrameAfterTheReportWithItsValue) {
    FaultLog log;
    World world;
    auto& owner = world.CreateObject("o").AddComponent<Owner>();
    Completer<int> completer;
    std::optional<int> got;
    std::int64_t frame = -1;
    owner.StartTask(awaitValue(completer.GetCompletion(), got, frame));
    world.Step(FRAME);
    world.Step(FRAME);
    EXPECT_FALSE(got) << "nothing reported yet";
    // Taken between two steps: the report belongs to this frame, and the next Step is the one that
    // resumes the task.
    const std::int64_t reportedIn = world.GetTime().FrameCount();
    completer.Report(7);
    world.Step(FRAME);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(frame, reportedIn + 1);
    EXPECT_TRUE(log.Faults.empty());
}

TEST(Completion, ACompletionReportedBeforeTheAwaitCostsNoFrame) {
    FaultLog log;
    World world;
    auto& owner = world.CreateObject("o").AddComponent<Owner>();
    std::vector<int> order;
    // The vector is passed as a parameter rather than captured: the lambda object is a temporary,
    // and a coroutine that suspended would outlive its captures.
    owner.StartTask([](std::vector<int>& out) -> Task {
        co_await Completion<>::Done();
        out.push_back(1);
        out.push_back(co_await Completion<int>::Done(2));
    }(order));
    // No Step has run, so both values must have been pushed inside StartTask.
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "the task ran through without waiting for a frame";
    EXPECT_TRUE(log.Faults.empty());
}

TEST(Completion, ThenRunsOnceWhetherGivenBeforeOrAfterTheReport) {
    FaultLog log;
    std::vector<int> seen;
    Completer<int> early;
    early.GetCompletion().Then([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    early.Report(1);
    Completer<> late;
    late.Report();
    // The result is already there, so the callback runs within Then itself.
    late.GetCompletion().Then([&] { seen.push_back(2); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Faults.empty());
}

TEST(Completion, ReportingTwiceIsAFaultAndTheFirstResultStands) {
    FaultLog log;
    Completer<int> completer;
    // A copy shares the state of the original, so reporting through it counts as the second
    // report.
    const Completer<int> copy = completer;
    auto completion = completer.GetCompletion();
    int calls = 0;
    completion.Then([&](int) { ++calls; });
    completer.Report(1);
    copy.Report(2);
    EXPECT_EQ(log.Faults, std::vector<CompletionFault>{CompletionFault::ReportedTwice});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completion.Result(), 1);
}

TEST(Completion, DroppingTheLastCompleterUnreportedIsAFaultAndOnlyThen) {
    FaultLog log;
    std::optional<Completion<>> completion;
    {
        Completer<> completer;
        completion = completer.GetCompletion();
        {
            Completer<> copy = completer;
            // The state passes from copy to moved, and both go at the end of this block. Neither
            // the emptied nor the last-but-one completer may raise a fault while the outer one
            // lives.
            Completer<> moved = std::move(copy);
        }
        EXPECT_TRUE(log.Faults.empty()) << "a copy gone while another may still report";
    }
    EXPECT_EQ(log.Faults, std::vector<CompletionFault>{CompletionFault::NeverReported});
    // The completion may outlive its completers; it simply never becomes ready.
    EXPECT_FALSE(completion->Ready());

    log.Faults.clear();
    { Completer<> reported; reported.Report(); }
    EXPECT_TRUE(log.Faults.empty()) << "a completer that reported may go";
}

// Without a handler of its own a fault stops a debug build at once; a release build logs it.
TEST(Completion, AFaultStopsADebugBuild) {
    // No fault log is installed here, so the default handling applies. In a release build the
    // macro just runs the statement, and the empty pattern accepts whatever message a debug build
    // prints.
    EXPECT_DEBUG_DEATH(
        {
            Completer<> completer;
            completer.Report();
            completer.Report();
        },
        "");
}

TEST(Completion, WorkStoppedWithItsTaskOrItsOwnerIsNoFault) {
    FaultLog log;
    World world;
    auto& owner = world.CreateObject("o").AddComponent<Owner>();
    std::optional<Completion<>> completion;
    owner.StartTask([](std::optional<Completion<>>& out) -> Task {
        Completer<> completer;
        out = completer.GetCompletion();
        // The task is stopped while suspended here, so its local completer is destroyed
        // unreported. That is the same situation as a dropped completer, but stopping the task
        // excuses it.
        co_await NextFrame{};
        completer.Report();
    }(completion), "work");
    // StartTask has already run the task up to its first wait, so the completion is set by now.
    owner.StopTask("work");
    EXPECT_FALSE(completion->Ready());

    auto& gone = world.CreateObject("gone").AddComponent<Worker>();
    world.Destroy(gone.Owner());
    world.CreateObject("left").AddComponent<Worker>();
    world.Step(FRAME);
    EXPECT_TRUE(log.Faults.empty()) << "the destroyed worker's work went with it";
}

TEST(Completion, AWorldGoingTakesItsUnfinishedWorkWithoutAFault) {
    FaultLog log;
    {
        World world;
        // The worker's Pending is still unreported when the World's scope ends.
        world.CreateObject("left").AddComponent<Worker>();
    }
    EXPECT_TRUE(log.Faults.empty());
}

TEST(Completion, AStoppedTaskLeavesItsCompletionToReportIntoNothing) {
    FaultLog log;
    Completer<int> completer;
    {
        World world;
        auto& owner = world.CreateObject("o").AddComponent<Owner>();
        std::optional<int> got;
        std::int64_t frame = -1;
        owner.StartTask(awaitValue(completer.GetCompletion(), got, frame), "w");
        owner.StopTask("w");
    }
    // The task, its World and the variables it would write to are all gone by now, so the report
    // must not resume anything.
    completer.Report(3);
    EXPECT_TRUE(log.Faults.empty());
}

}  // namespace
}  // namespace engine
