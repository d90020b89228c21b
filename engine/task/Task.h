// Frame-spanning tasks: C++20 coroutines that a World resumes once per frame.
//
// A Task is lazy: nothing runs until a component starts it (Component::StartTask) or another
// task awaits it. Starting runs the body at once up to its first wait. A task never resumes in
// the frame in which it suspended, so `co_await NextFrame{}` always lets one frame pass.
//
// The awaiters, each read once per frame during the task phase of World::Step:
//   co_await WaitSeconds{s}      game time (scaled; stands still while the time scale is 0)
//   co_await WaitRealSeconds{s}  real time (unscaled)
//   co_await WaitUntil{pred}     until pred() is true; WaitWhile{pred} until it is false
//   co_await NextFrame{}         the next frame
//   co_await SomeTask()          runs a child task inline and continues when it ends
//   co_await WaitForTask{handle} until a task started elsewhere has ended
//   co_await completion          until a Completion is reported (engine/task/Completion.h)
//
// Stopping a task, or destroying or deactivating its owner, destroys its coroutine frames, so
// RAII releases whatever they held. An exception that leaves a task is logged and ends it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct TaskRecord;
class TaskScheduler;

class [[nodiscard]] Task final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Handle Parent;                 // the task awaiting this one, if any
        TaskRecord* Root = nullptr;    // the scheduler's record of the outermost task
        std::exception_ptr Error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool Valid() const { return static_cast<bool>(mHandle); }
    bool Done() const { return !mHandle || mHandle.done(); }

    // Awaiting a task runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    friend class TaskScheduler;
    explicit Task(Handle h) : mHandle(h) {}
    void reset() {
        if (mHandle) destroyFrames();
        mHandle = {};
    }
    void destroyFrames();
    Handle mHandle;
};

/// A weak reference to a started task. It may outlive its scheduler (a handle kept by an object
/// that outlives the World): it then reports the task as stopped and stopping it does nothing.
/// It stays trivially copyable so that awaiters holding one are plain values in coroutine frames.
class TaskHandle final {
public:
    TaskHandle() = default;
    TaskHandle(TaskScheduler* scheduler, std::uint64_t schedulerSerial, std::uint64_t id)
        : mScheduler(scheduler), mSchedulerSerial(schedulerSerial), mId(id) {}
    bool IsRunning() const;
    /// Stops the task if it still runs.
    void Stop() const;
    std::uint64_t Id() const { return mId; }

private:
    TaskScheduler* mScheduler = nullptr;
    std::uint64_t mSchedulerSerial = 0;
    std::uint64_t mId = 0;
};

struct WaitSeconds {
    double Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    double Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> Predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> Predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForTask {
    TaskHandle Other;
    bool await_ready() const noexcept { return !Other.IsRunning(); }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
