// Collects the completion faults raised while it lives, in place of the default handler (which
// stops a debug build), so that a test can check that a flow reports exactly once.
#pragma once

#include "engine/task/Completion.h"

#include <utility>
#include <vector>

namespace engine::test {

class CompletionFaultLog final {
public:
    CompletionFaultLog()
        : mPrevious(
              CompletionFaults::SetHandler([this](CompletionFault f) { Faults.push_back(f); })) {}
    ~CompletionFaultLog() { CompletionFaults::SetHandler(std::move(mPrevious)); }
    CompletionFaultLog(const CompletionFaultLog&) = delete;
    CompletionFaultLog& operator=(const CompletionFaultLog&) = delete;

    std::vector<CompletionFault> Faults;

private:
    CompletionFaults::Handler mPrevious;
};

}  // namespace engine::test
