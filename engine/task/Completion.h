// One-shot completions: what an operation that ends later (a screen closing, an ad shown, a level
// set up) hands back to its caller instead of taking a callback.
//
// The operation keeps a Completer and reports through it exactly once; the caller holds the
// Completion and either awaits it in a task (`bool loaded = co_await level.Init(...)`) or hands it
// one continuation (Then). A task awaiting a completion already reported goes on without losing a
// frame; otherwise it resumes in the task phase of the first frame after the report.
//
// Reporting twice, or dropping the last copy of a Completer without reporting, is a fault of the
// operation (its caller would act twice, or wait for ever); a Completer that goes with the frames
// of a stopped task, or with a destroyed object, is not: the work it stood for stopped with it. Either is logged as an error and, in
// debug builds, stops the program at once; a second report is ignored. Tests install their own
// handler (CompletionFaults::SetHandler) to see the fault.
#pragma once

#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

enum class CompletionFault { ReportedTwice, NeverReported };

/// Where the faults of completions go; the default handler logs them and, in debug builds, aborts.
class CompletionFaults final {
public:
    using Handler = std::function<void(CompletionFault)>;
    /// Installs handler (nothing: the default) and returns the one it replaces.
    static Handler SetHandler(Handler handler);
    static void Raise(CompletionFault fault);

    /// While one lives, work is being torn down with its owner (a stopped task's frames, destroyed
    /// objects, a World going): a Completer dropped unreported then is work called off, no fault.
    class Teardown final {
    public:
        Teardown();
        ~Teardown();
        Teardown(const Teardown&) = delete;
        Teardown& operator=(const Teardown&) = delete;
    };
};

template <class T = void>
class Completion;

namespace detail {

template <class T>
struct CompletionState final {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> Result;
    std::function<void(const Value&)> Continuation;
    int Completers = 0;
};

}  // namespace detail

/// The reporting side. Copies share one report: whichever reports first reports for all.
template <class T = void>
class Completer final {
    using State = detail::CompletionState<T>;

public:
    Completer() : mState(std::make_shared<State>()) { mState->Completers = 1; }
    Completer(const Completer& other) : mState(other.mState) { join(); }
    Completer(Completer&& other) noexcept : mState(std::move(other.mState)) {}
    Completer& operator=(Completer other) noexcept {
        std::swap(mState, other.mState);
        return *this;
    }
    ~Completer() { leave(); }

    Completion<T> GetCompletion() const { return Completion<T>(mState); }
    bool Reported() const { return mState != nullptr && mState->Result.has_value(); }

    void Report() const
        requires std::is_void_v<T>
    {
        report(std::monostate{});
    }
    void Report(typename State::Value value) const
        requires(!std::is_void_v<T>)
    {
        report(std::move(value));
    }

private:
    void join() const {
        if (mState != nullptr) ++mState->Completers;
    }
    void leave() {
        if (mState == nullptr) return;
        if (--mState->Completers == 0 && !mState->Result) CompletionFaults::Raise(CompletionFault::NeverReported);
        mState.reset();
    }
    void report(typename State::Value value) const {
        if (mState->Result) {
            CompletionFaults::Raise(CompletionFault::ReportedTwice);
            return;
        }
        mState->Result = std::move(value);
        // Taken out first: the continuation may drop the last reference to this state.
        if (auto next = std::exchange(mState->Continuation, nullptr)) next(*mState->Result);
    }

    std::shared_ptr<State> mState;
};

/// The awaiting side: a value, cheap to copy, that tells when (and with what) the work ended.
/// A caller that does not need to know may drop it; the work still reports.
template <class T>
class Completion final {
    using State = detail::CompletionState<T>;

public:
    /// A completion reported already, for work that ends at once.
    static Completion Done()
        requires std::is_void_v<T>
    {
        Completer<T> completer;
        completer.Report();
        return completer.GetCompletion();
    }
    static Completion Done(typename State::Value value)
        requires(!std::is_void_v<T>)
    {
        Completer<T> completer;
        completer.Report(std::move(value));
        return completer.GetCompletion();
    }

    bool Ready() const { return mState->Result.has_value(); }
    /// The reported result; only once Ready().
    const typename State::Value& Result() const
        requires(!std::is_void_v<T>)
    {
        return *mState->Result;
    }

    /// Calls next (with the result, unless T is void) once the work is reported, at once when it
    /// is already; one continuation per completion.
    template <class F>
    void Then(F next) const {
        auto call = [next = std::move(next)](const typename State::Value& value) mutable {
            if constexpr (std::is_void_v<T>) {
                (void)value;
                next();
            } else {
                next(value);
            }
        };
        if (mState->Result) {
            call(*mState->Result);
            return;
        }
        mState->Continuation = std::move(call);
    }

    bool await_ready() const noexcept { return Ready(); }
    void await_suspend(Task::Handle h) const {
        WaitUntil{[state = mState] { return state->Result.has_value(); }}.await_suspend(h);
    }
    T await_resume() const {
        if constexpr (!std::is_void_v<T>) return Result();
    }

private:
    friend class Completer<T>;
    explicit Completion(std::shared_ptr<State> state) : mState(std::move(state)) {}

    std::shared_ptr<State> mState;
};

}  // namespace engine
