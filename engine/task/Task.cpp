/*
 * Passes control between nested coroutines and notes what a suspended task waits for. Awaiting a
 * child makes it the leaf of the outermost task's record and jumps straight into it; when it ends,
 * its parent becomes the leaf again and goes on. The wait awaiters only fill in that record, which
 * the scheduler reads to decide when to resume the leaf.
 */
#include "engine/task/Task.h"

#include "engine/core/World.h"
#include "engine/task/Completion.h"
#include "engine/task/TaskScheduler.h"

namespace engine {
namespace {

TaskRecord& rootOf(Task::Handle h) { return *h.promise().Root; }

void suspendOn(Task::Handle h, TaskWait wait, double until) {
    TaskRecord& record = rootOf(h);
    record.Wait = wait;
    record.Until = until;
    record.SuspendFrame = record.Scheduler->GetWorld().GetTime().FrameCount();
}

}  // namespace

void Task::destroyFrames() {
    // What the frames held goes with the work they served.
    const CompletionFaults::Teardown teardown;
    mHandle.destroy();
}

// The outermost task has no parent: the no-op handle returns control to whoever resumed it, with
// the frame still there to be read for an error.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& promise = h.promise();
    if (promise.Parent) {
        promise.Root->Leaf = promise.Parent;
        return promise.Parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
    promise_type& child = mHandle.promise();
    child.Parent = parent;
    // Set before the child runs, since its own waits and children reach the record through Root.
    child.Root = parent.promise().Root;
    child.Root->Leaf = mHandle;
    return mHandle;
}

void Task::await_resume() {
    // A child's exception is thrown again here, inside the parent, which may catch it around its
    // co_await.
    if (mHandle && mHandle.promise().Error) {
        std::rethrow_exception(mHandle.promise().Error);
    }
}

bool TaskHandle::IsRunning() const {
    return TaskScheduler::IsLive(mScheduler, mSchedulerSerial) && mScheduler->IsRunning(mId);
}

void TaskHandle::Stop() const {
    if (TaskScheduler::IsLive(mScheduler, mSchedulerSerial)) mScheduler->Stop(mId);
}

void WaitSeconds::await_suspend(Task::Handle h) const {
    suspendOn(h, TaskWait::GameTime, rootOf(h).Scheduler->GetWorld().GetTime().GameTime() + Seconds);
}

void WaitRealSeconds::await_suspend(Task::Handle h) const {
    suspendOn(h, TaskWait::RealTime, rootOf(h).Scheduler->GetWorld().GetTime().RealTime() + Seconds);
}

void WaitUntil::await_suspend(Task::Handle h) {
    rootOf(h).Predicate = std::move(Predicate);
    suspendOn(h, TaskWait::Until, 0.0);
}

void WaitWhile::await_suspend(Task::Handle h) {
    rootOf(h).Predicate = std::move(Predicate);
    suspendOn(h, TaskWait::While, 0.0);
}

void NextFrame::await_suspend(Task::Handle h) const { suspendOn(h, TaskWait::Frame, 0.0); }

void WaitForTask::await_suspend(Task::Handle h) const {
    TaskHandle other = Other;
    rootOf(h).Predicate = [other] { return !other.IsRunning(); };
    suspendOn(h, TaskWait::Until, 0.0);
}

}  // namespace engine
