// HEAD requests over libcurl on one worker thread.
//
// Head queues the request and returns at once; the worker performs the requests in order, each a
// real HEAD (no body is fetched) with connect and total time-outs. Only https is spoken, with the
// peer's certificate and host name verified; redirects are not followed. Plain http is allowed
// only to a loopback host and only when the options say so (for tests against a local server).
// A request whose caller dropped it is skipped, or aborted if it is running, and its result is
// discarded. The destructor aborts the running transfer, fails what is still queued and joins
// the worker.
#pragma once

#include "engine/net/Http.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct CurlHttpOptions final {
    long ConnectTimeoutMs = 5'000;
    long TotalTimeoutMs = 10'000;
    /// Lets http:// reach 127.0.0.1, ::1 and localhost; never any other host.
    bool AllowLoopbackHttp = false;
};

class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(CurlHttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Head(const std::string& url) override;

    /// Why url may not be requested, or empty when it may.
    std::string RefusalOf(const std::string& url) const;

private:
    struct Job final {
        std::string Url;
        std::weak_ptr<HttpRequest> Request;
    };

    void run();
    HttpResult perform(const Job& job);
    bool shouldAbort(const Job& job) const;

    CurlHttpOptions mOptions;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Job> mQueue;
    bool mStopping = false;
    std::thread mWorker;
};

}  // namespace engine
