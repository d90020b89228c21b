/*
 * Owns a record for each started task and, once per frame, resumes those whose wait is over. Start
 * runs a task up to its first wait; ResumeAll then tests the waiting records and re-enters the
 * innermost coroutine of each ready one. Stopping destroys an idle task's frames at once, but only
 * marks a running one, whose frames go when it suspends. Stopped records stay listed until compact
 * removes them. A process-wide table of serials lets handles tell whether their scheduler still
 * exists.
 */
#include "engine/task/TaskScheduler.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// Accumulated float frame times drift; a wait of exactly N frames must end on the Nth.
constexpr double TIME_EPSILON = 1e-5;

// The schedulers that exist, by serial; handles look theirs up here.
struct LiveSchedulers final {
    std::mutex Mutex;
    std::unordered_map<std::uint64_t, const TaskScheduler*> BySerial;
    std::uint64_t NextSerial = 1;
};

LiveSchedulers& liveSchedulers() {
    static LiveSchedulers live;
    return live;
}

}  // namespace

TaskScheduler::TaskScheduler(World& world) : mWorld(world) {
    LiveSchedulers& live = liveSchedulers();
    std::lock_guard lock(live.Mutex);
    mSerial = live.NextSerial++;
    live.BySerial.emplace(mSerial, this);
}

TaskScheduler::~TaskScheduler() {
    // Done while the serial is still listed, so destructors in the frames can still use their
    // handles.
    Clear();
    LiveSchedulers& live = liveSchedulers();
    std::lock_guard lock(live.Mutex);
    live.BySerial.erase(mSerial);
}

bool TaskScheduler::IsLive(const TaskScheduler* scheduler, std::uint64_t serial) {
    if (scheduler == nullptr) return false;
    LiveSchedulers& live = liveSchedulers();
    std::lock_guard lock(live.Mutex);
    const auto it = live.BySerial.find(serial);
    // A new scheduler may get the address of a destroyed one; the serial tells them apart. The
    // pointer is only compared here, not followed.
    return it != live.BySerial.end() && it->second == scheduler;
}

TaskHandle TaskScheduler::Start(Component* owner, Task task, std::string_view name) {
    if (!task.Valid() || task.Done()) return {};
    auto record = std::make_unique<TaskRecord>();
    record->Id = mNextId++;
    record->Owner = owner;
    record->Name = std::string(name);
    record->Scheduler = this;
    record->Leaf = task.mHandle;
    task.mHandle.promise().Root = record.get();
    record->Root = std::move(task);
    // The list holds pointers, so this reference stays good when the body starts further tasks and
    // the list grows.
    TaskRecord& ref = *record;
    mRecords.push_back(std::move(record));
    resume(ref);
    return TaskHandle(this, mSerial, ref.Id);
}

void TaskScheduler::resume(TaskRecord& record) {
    record.Running = true;
    record.Wait = TaskWait::None;
    // A task may start another from its body, so resumes nest; compact waits until the depth is
    // back to 0.
    ++mResumeDepth;
    record.Leaf.resume();
    --mResumeDepth;
    record.Running = false;
    // Only the end of the outermost task counts, as a finished child has already handed control to
    // its parent.
    if (record.Root.Done()) {
        if (auto error = record.Root.mHandle.promise().Error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("[Task] '{}' ended with an error: {}", record.Name, e.what());
            } catch (...) {
                Log::Error("[Task] '{}' ended with an unknown error", record.Name);
            }
        }
        record.Stopped = true;
    }
    if (record.Stopped) stop(record);
}

void TaskScheduler::ResumeAll() {
    const auto& time = mWorld.GetTime();
    const std::int64_t frame = time.FrameCount();
    // Tasks started during this pass land beyond n and have had their first run already. Indexing
    // is needed because such an append can move the list's storage.
    const std::size_t n = mRecords.size();
    for (std::size_t i = 0; i < n; ++i) {
        TaskRecord& record = *mRecords[i];
        if (record.Stopped || record.Running || record.SuspendFrame >= frame) continue;
        bool ready = true;
        switch (record.Wait) {
            // With the tolerance, a deadline of 1.0 is met at 0.999995.
            case TaskWait::GameTime: ready = time.GameTime() + TIME_EPSILON >= record.Until; break;
            case TaskWait::RealTime: ready = time.RealTime() + TIME_EPSILON >= record.Until; break;
            // A missing predicate keeps an Until wait waiting, but ends a While wait.
            case TaskWait::Until: ready = record.Predicate && record.Predicate(); break;
            case TaskWait::While: ready = !record.Predicate || !record.Predicate(); break;
            case TaskWait::Frame:
            case TaskWait::None: break;
        }
        if (record.Stopped) continue;  // the predicate may stop tasks
        if (ready) {
            // Cleared before resuming, because the task's next wait may store a new predicate in
            // the same place.
            record.Predicate = nullptr;
            resume(record);
        }
    }
    compact();
}

void TaskScheduler::stop(TaskRecord& record) {
    record.Stopped = true;
    if (record.Running) return;  // destroyed once it suspends
    record.Predicate = nullptr;
    // Destroying the outermost frame also destroys the children held in it, so Leaf would be left
    // dangling and is cleared next.
    record.Root = Task();
    record.Leaf = {};
}

void TaskScheduler::StopAll(const Component* owner) {
    for (auto& r : mRecords) {
        if (r->Owner == owner && !r->Stopped) stop(*r);
    }
}

void TaskScheduler::StopByName(const Component* owner, std::string_view name) {
    for (auto& r : mRecords) {
        if (r->Owner == owner && r->Name == name && !r->Stopped) stop(*r);
    }
}

void TaskScheduler::Stop(std::uint64_t id) {
    for (auto& r : mRecords) {
        if (r->Id == id && !r->Stopped) stop(*r);
    }
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(mRecords.begin(), mRecords.end(), [id](const auto& r) { return r->Id == id && !r->Stopped; });
}

bool TaskScheduler::IsRunning(const Component* owner, std::string_view name) const {
    return std::any_of(mRecords.begin(), mRecords.end(),
                       [&](const auto& r) { return r->Owner == owner && r->Name == name && !r->Stopped; });
}

std::size_t TaskScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(mRecords.begin(), mRecords.end(), [](const auto& r) { return !r->Stopped; }));
}

void TaskScheduler::compact() {
    // Resume calls further up the stack still hold references to their records.
    if (mResumeDepth > 0) return;
    std::erase_if(mRecords, [](const auto& r) { return r->Stopped && !r->Running; });
}

void TaskScheduler::Clear() {
    for (auto& r : mRecords) stop(*r);
    compact();
}

}  // namespace engine
