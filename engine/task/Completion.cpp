#include "engine/task/Completion.h"

#include "engine/log/Log.h"

#include <cstdlib>

namespace engine {
namespace {

CompletionFaults::Handler& handler() {
    static CompletionFaults::Handler installed;
    return installed;
}

}  // namespace

CompletionFaults::Handler CompletionFaults::SetHandler(Handler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

void CompletionFaults::Raise(CompletionFault fault) {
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
