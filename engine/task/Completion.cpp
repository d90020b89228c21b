/*
 * Passes completion faults to the installed handler, or else to the log, and drops unreported ones
 * while a teardown is under way on the same thread.
 */
#include "engine/task/Completion.h"

#include "engine/log/Log.h"

#include <cstdlib>

namespace engine {
namespace {

// A count and not a flag, because teardowns nest: destroying one task's frames can destroy a
// child's inside it.
thread_local int teardowns = 0;

CompletionFaults::Handler& handler() {
    static CompletionFaults::Handler installed;
    return installed;
}

}  // namespace

CompletionFaults::Teardown::Teardown() { ++teardowns; }

CompletionFaults::Teardown::~Teardown() { --teardowns; }

CompletionFaults::Handler CompletionFaults::SetHandler(Handler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

void CompletionFaults::Raise(CompletionFault fault) {
    if (fault == CompletionFault::NeverReported && teardowns > 0) return;
    if (handler()) {
        handler()(fault);
        return;
    }
    Log::Error("[Completion] {}", fault == CompletionFault::ReportedTwice ? "reported twice" : "never reported");
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace engine
