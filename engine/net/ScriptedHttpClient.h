// An HTTP client for tests: answers come from a script instead of the network.
//
// Each Head takes the next queued answer, or the fixed answer once the queue is empty. An answer
// may be held back for a number of frames: the test (or the harness) calls AdvanceFrame once per
// frame, and a request completes on the frame its delay runs out. Requests dropped by their
// caller are discarded. Every requested URL is recorded.
#pragma once

#include "engine/net/Http.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ScriptedHttpAnswer final {
    HttpResult Result;
    int DelayFrames = 0;

    static ScriptedHttpAnswer Status(long status, int delayFrames = 0) {
        return {{false, status >= 400, status, status >= 400 ? "HTTP status " + std::to_string(status) : ""},
                delayFrames};
    }
    static ScriptedHttpAnswer NetworkFailure(std::string error = "no network", int delayFrames = 0) {
        return {{true, false, 0, std::move(error)}, delayFrames};
    }
};

class ScriptedHttpClient final : public IHttpClient {
public:
    explicit ScriptedHttpClient(ScriptedHttpAnswer fixed = ScriptedHttpAnswer::Status(200)) : mFixed(std::move(fixed)) {}

    std::shared_ptr<HttpRequest> Head(const std::string& url) override;

    /// Queues an answer for one later request.
    void Enqueue(ScriptedHttpAnswer answer) { mScript.push_back(std::move(answer)); }
    /// The answer for every request once the queue is empty.
    void SetFixed(ScriptedHttpAnswer answer) { mFixed = std::move(answer); }
    /// One frame passed: held-back answers whose delay ran out complete.
    void AdvanceFrame();

    const std::vector<std::string>& RequestedUrls() const { return mUrls; }
    /// Requests not yet answered and still held by their caller.
    std::size_t PendingCount() const;

private:
    struct Pending final {
        std::weak_ptr<HttpRequest> Request;
        HttpResult Result;
        int FramesLeft = 0;
    };

    ScriptedHttpAnswer mFixed;
    std::deque<ScriptedHttpAnswer> mScript;
    std::vector<Pending> mPending;
    std::vector<std::string> mUrls;
};

}  // namespace engine
