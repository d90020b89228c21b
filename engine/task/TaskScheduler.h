// Runs the tasks of one World: starts them, resumes each once per frame when its wait is over,
// and stops them by owner, by name or by handle.
//
// Tasks resume in the order they were started. A task stopped while it is running (it stops
// itself, or its owner is destroyed from inside it) is destroyed as soon as it suspends.
#pragma once

#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class World;

enum class TaskWait { None, GameTime, RealTime, Until, While, Frame };

struct TaskRecord {
    std::uint64_t Id = 0;
    Component* Owner = nullptr;
    std::string Name;
    Task Root;
    std::coroutine_handle<> Leaf;   // the innermost running coroutine of the chain
    TaskScheduler* Scheduler = nullptr;
    TaskWait Wait = TaskWait::None;
    double Until = 0.0;
    std::function<bool()> Predicate;
    std::int64_t SuspendFrame = 0;
    bool Running = false;
    bool Stopped = false;
};

class TaskScheduler final {
public:
    explicit TaskScheduler(World& world);
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    /// Starts a task for an owner (may be nullptr for an ownerless task) and runs it to its
    /// first wait. An invalid task is ignored and yields an empty handle.
    TaskHandle Start(Component* owner, Task task, std::string_view name = {});
    /// Resumes every task whose wait is over. Called once per frame by World::Step.
    void ResumeAll();
    void StopAll(const Component* owner);
    void StopByName(const Component* owner, std::string_view name);
    void Stop(std::uint64_t id);
    bool IsRunning(std::uint64_t id) const;
    bool IsRunning(const Component* owner, std::string_view name) const;
    /// Number of live tasks.
    std::size_t Count() const;
    /// Destroys every task (World teardown).
    void Clear();

    World& GetWorld() const { return mWorld; }
    /// Whether the scheduler at that address with that serial still exists. Each World and its
    /// scheduler belong to one thread, so a live answer holds for the caller on that thread.
    static bool IsLive(const TaskScheduler* scheduler, std::uint64_t serial);

private:
    void resume(TaskRecord& record);
    void stop(TaskRecord& record);
    void compact();

    World& mWorld;
    std::vector<std::unique_ptr<TaskRecord>> mRecords;
    std::uint64_t mNextId = 1;
    int mResumeDepth = 0;
    /// Unique over the process, so that a handle can tell its scheduler from a later one at the
    /// same address.
    std::uint64_t mSerial;
};

}  // namespace engine
