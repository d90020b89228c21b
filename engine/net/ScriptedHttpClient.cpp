/*
 * Answers requests from a script: Head either completes a request at once or parks it in mPending,
 * where AdvanceFrame counts its delay down.
 */
#include "engine/net/ScriptedHttpClient.h"

#include <algorithm>

namespace engine {

std::shared_ptr<HttpRequest> ScriptedHttpClient::Head(const std::string& url) {
    mUrls.push_back(url);
    ScriptedHttpAnswer answer = mFixed;
    if (!mScript.empty()) {
        // A queued answer is used up, while mFixed is copied and stays for later requests.
        answer = std::move(mScript.front());
        mScript.pop_front();
    }
    auto request = std::make_shared<HttpRequest>();
    if (answer.DelayFrames <= 0) {
        request->Complete(std::move(answer.Result));
    } else {
        mPending.push_back({request, std::move(answer.Result), answer.DelayFrames});
    }
    return request;
}

void ScriptedHttpClient::AdvanceFrame() {
    for (Pending& pending : mPending) {
        // With a delay of 2, the first call leaves 1 and the second reaches 0 and completes the
        // request.
        if (--pending.FramesLeft > 0) continue;
        if (auto request = pending.Request.lock()) request->Complete(std::move(pending.Result));
    }
    std::erase_if(mPending, [](const Pending& p) { return p.FramesLeft <= 0 || p.Request.expired(); });
}

std::size_t ScriptedHttpClient::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(mPending.begin(), mPending.end(), [](const Pending& p) { return !p.Request.expired(); }));
}

}  // namespace engine
