// HTTP HEAD requests for the connectivity probe.
//
// Head starts a request and returns at once; the request completes off the main thread and the
// caller polls it once per frame (a task waits with WaitUntil on IsDone). Dropping the last
// reference to a request abandons it: its result is discarded and nothing calls back.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

struct HttpResult final {
    /// No answer: DNS, connection, TLS or time-out failure, or a refused address.
    bool NetworkError = false;
    /// An answer with a status of 400 or above.
    bool HttpError = false;
    long Status = 0;
    /// What went wrong, for the log; empty on success.
    std::string Error;
};

class HttpRequest final {
public:
    bool IsDone() const { return mDone.load(std::memory_order_acquire); }
    /// The result; meaningful once IsDone.
    HttpResult Result() const {
        std::lock_guard lock(mMutex);
        return mResult;
    }
    /// Completes the request (called by the client, on any thread).
    void Complete(HttpResult result) {
        {
            std::lock_guard lock(mMutex);
            mResult = std::move(result);
        }
        mDone.store(true, std::memory_order_release);
    }

private:
    mutable std::mutex mMutex;
    HttpResult mResult;
    std::atomic<bool> mDone{false};
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    /// Starts a HEAD request for url.
    virtual std::shared_ptr<HttpRequest> Head(const std::string& url) = 0;
};

}  // namespace engine
