// The callers waiting for one outcome of a screen or widget (its show, its hide): each asked for
// it and was handed a completion of its own. They are told together when the outcome comes, or
// called off together when it will not (a request of the opposite kind overtook it), so a second
// request never leaves the first caller waiting and a reversal never reports what did not happen.
#pragma once

#include "engine/task/Completion.h"

#include <utility>
#include <vector>

namespace vellmoor::ui {

class PendingReports final {
public:
    /// One more caller waits for the outcome.
    engine::Completion<> Add() { return mWaiting.emplace_back().GetCompletion(); }

    /// The outcome came: every waiting caller is told, in the order they asked.
    void ReportAll() {
        // Taken out first: a caller told may ask for the next outcome at once.
        for (const engine::Completer<>& done : std::exchange(mWaiting, {})) done.Report();
    }

    /// The outcome will not come: the waiting callers are let go unreported, as work called off.
    void CallOff() {
        const engine::CompletionFaults::Teardown calledOff;
        mWaiting.clear();
    }

private:
    std::vector<engine::Completer<>> mWaiting;
};

}  // namespace vellmoor::ui
