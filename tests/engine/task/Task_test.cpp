/*
 * Starts coroutine tasks in a world, steps it in fixed frames and checks on which frame each body
 * goes on. A task is started through a component that owns it, through the world's scheduler, or
 * through a host object. It runs at once to its first wait and continues inside later Step calls.
 * The bodies report through a log or a flag passed by reference, so those locals must live as long
 * as the task can still resume.
 */
#include "engine/core/World.h"
#include "engine/task/TaskHost.h"
#include "engine/task/TaskScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sixty of these steps make one second, so a 1 s wait is still pending after 59 (about 0.983 s).
constexpr float FRAME = 1.0f / 60.0f;

class Owner final : public Component {};

void stepFrames(World& world, int n, float dt = FRAME) {
    for (int i = 0; i < n; ++i) world.Step(dt);
}

Task waitGame(std::vector<std::string>& log, double seconds) {
    log.push_back("begin");
    co_await WaitSeconds{seconds};
    log.push_back("end");
}

TEST(Task, RunsAtOnceToItsFirstWaitAndResumesOnTheExactFrame) {
    std::vector<std::string> log;
    World world;
    auto& owner = world.CreateObject("o").AddComponent<Owner>();
    owner.StartTask(waitGame(log, 1.0), "w");
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    stepFrames(world, 59);
    EXPECT_EQ(log.size(), 1u);
    stepFrames(world, 1);
    EXPECT_EQ(log.back(), "end");
    EXPECT_FALSE(owner.IsTaskRunning("w"));
}

TEST(Task, GameTimeStopsWithTheTimeScaleAndRealTimeDoesNot) {
    World world;
    bool game = false, real = false;
    auto& owner = world.CreateObject("o").AddComponent<Owner>();
    // The flag is a parameter and not a capture: parameters are copied into the coroutine frame,
    // while a capture would die with the temporary lambda at the end of this statement.
    owner.StartTask([](bool& flag) -> Task { co_await WaitSeconds{0.5}; flag = true; }(game));
    owner.StartTask([](bool& flag) -> Task { co_await WaitRealSeconds{0.5}; flag = true; }(real));
    world.GetTime().SetTimeScale(0.0f);
    // One second of real time, twice the wait, while game time gains nothing.
    stepFrames(world, 60);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
}

Task child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await NextFrame{};
    log.push_back("child done");
}

Task parent(std::vector<std::string>& log) {
    co_await child(log);
    log.push_back("parent");
    // The log holds three entries when this wait begins and nothing adds more, so the task stays
    // here until it is stopped.
    co_await WaitUntil{[&log] { return log.size() > 10; }};
    log.push_back("never");
}

TEST(Task, NestedTasksContinueTheirParentAndStopWithTheOwner) {
    std::vector<std::string> log;
    World world;
    GameObject& object = world.CreateObject("o");
    auto& owner = object.AddComponent<Owner>();
    owner.StartTask(parent(log), "p");
    EXPECT_EQ(log, std::vector<std::string>{"child"});
    stepFrames(world, 1);
    // One step ends the child's wait and also runs the parent on to its own next wait.
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent"}));
    object.SetActive(false);
    EXPECT_FALSE(owner.IsTaskRunning("p"));
    EXPECT_EQ(world.Tasks().Count(), 0u);
}

// The pointer is taken by value, so the coroutine frame holds a reference and the use count shows
// when that frame is destroyed.
Task holdResource(std::shared_ptr<int> resource) {
    co_await WaitSeconds{100};
    (void)resource;
}

TEST(Task, StoppingReleasesWhatTheFrameHeld) {
    World world;
    auto resource = std::make_shared<int>(1);
    auto& owner = world.CreateObject("o").AddComponent<Owner>();
    owner.StartTask(holdResource(resource), "hold");
    EXPECT_EQ(resource.use_count(), 2);
    owner.StopTask("hold");
    EXPECT_EQ(resource.use_count(), 1);
}

TEST(Task, AHandleThatOutlivesItsWorldReportsTheTaskStopped) {
    std::vector<std::string> log;
    TaskHandle handle;
    {
        World world;
        auto& owner = world.CreateObject("o").AddComponent<Owner>();
        handle = world.Tasks().Start(&owner, waitGame(log, 1.0), "w");
        EXPECT_TRUE(handle.IsRunning());
    }
    EXPECT_FALSE(handle.IsRunning());
    // Stop must do nothing here, as the scheduler went with the world.
    handle.Stop();
}

TEST(Task, AnExceptionEndsTheTaskWithoutTakingTheWorldDown) {
    World world;
    auto& owner = world.CreateObject("o").AddComponent<Owner>();
    owner.StartTask([]() -> Task {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }(), "bad");
    stepFrames(world, 2);
    EXPECT_FALSE(owner.IsTaskRunning("bad"));
}

TEST(TaskHost, OutlivesSceneLoadsAndRemovesItselfWhenDone) {
    World world;
    world.RegisterScene("next", [](World&) {});
    bool done = false;
    TaskHost::Run(world, "refill", [](bool& flag) -> Task {
        co_await WaitSeconds{0.1};
        flag = true;
    }(done));
    world.LoadScene("next");
    stepFrames(world, 3);
    EXPECT_NE(world.Find("TaskHost:refill"), nullptr);
    // The wait of 0.1 s lasts about six frames: the host is still there after three and gone by
    // thirteen.
    stepFrames(world, 10);
    EXPECT_TRUE(done);
    EXPECT_EQ(world.Find("TaskHost:refill"), nullptr);
}

TEST(Task, WaitForTaskFollowsAnotherTask) {
    World world;
    auto& owner = world.CreateObject("o").AddComponent<Owner>();
    TaskHandle first = world.Tasks().Start(&owner, []() -> Task { co_await WaitSeconds{0.05}; }());
    bool after = false;
    owner.StartTask([](TaskHandle h, bool& flag) -> Task {
        co_await WaitForTask{h};
        flag = true;
    }(first, after));
    // The first task needs three frames for its 0.05 s; two give only 0.033 s.
    stepFrames(world, 2);
    EXPECT_FALSE(after);
    stepFrames(world, 1);
    EXPECT_TRUE(after) << "resumes in the frame the other task ends, as it resumes later in the order";
}

}  // namespace
}  // namespace engine
