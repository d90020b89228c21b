/*
 * Passes engine log messages to registered handlers, listening from Start until OnDestroy.
 */
#include "src/diagnostics/Reporter.h"

#include "engine/log/Log.h"

namespace vellmoor::diagnostics {

void Reporter::AddMessageHandler(MessageHandler handler) {
    std::lock_guard lock(mMutex);
    mHandlers.push_back(std::move(handler));
}

void Reporter::Start() {
    mListenerId = engine::Log::AddListener([this](engine::LogLevel, std::string_view message) { receive(message); });
}

void Reporter::OnDestroy() {
    if (mListenerId != 0) engine::Log::RemoveListener(mListenerId);
    mListenerId = 0;
}

void Reporter::receive(std::string_view message) {
    // Handlers run with the lock held, so they must neither log nor add a handler: mMutex is not
    // recursive.
    std::lock_guard lock(mMutex);
    for (const auto& handler : mHandlers) handler(message);
}

}  // namespace vellmoor::diagnostics
