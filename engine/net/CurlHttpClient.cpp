/*
 * Runs HEAD requests by handing them from the calling thread to one worker through a queue. Head
 * tests the URL with RefusalOf, then queues a job holding a weak reference, so the queue never
 * keeps an abandoned request alive. The worker loop in run takes jobs from the front, performs
 * each on its own curl handle and completes the request if someone still holds it. mMutex guards
 * mQueue and mStopping and is released during a transfer, because the abort check made from inside
 * that transfer locks it again.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/UrlParts.h"

#include <array>
#include <functional>
#include <utility>

namespace engine {
namespace {

bool isLoopback(const std::string& host) { return host == "127.0.0.1" || host == "[::1]" || host == "localhost"; }

// Non-zero aborts the transfer.
int progressCheck(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return (*static_cast<std::function<bool()>*>(abort))() ? 1 : 0;
}

// Carries the function table because curl_easy_cleanup is reached through a pointer looked up at
// run time.
struct EasyCleanup final {
    const CurlLibrary* Library;
    void operator()(CURL* curl) const { Library->EasyCleanup(curl); }
};

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : mOptions(options) {
    mWorker = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
    std::deque<Job> left;
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        // Taken out under the lock so that the leftover requests can be completed after the join
        // without holding it.
        left.swap(mQueue);
    }
    mWake.notify_all();
    mWorker.join();
    for (const Job& job : left) {
        if (auto request = job.Request.lock()) request->Complete({true, false, 0, "the HTTP client shut down"});
    }
}

// An empty string means allowed. Parse also returns nothing when libcurl could not be loaded, so
// that case is refused here too.
std::string CurlHttpClient::RefusalOf(const std::string& url) const {
    const auto parts = UrlParts::Parse(url);
    if (!parts) return "not a URL";
    if (parts->Scheme == "https") return {};
    if (parts->Scheme == "http" && mOptions.AllowLoopbackHttp && isLoopback(parts->Host)) return {};
    return "only https addresses are allowed";
}

std::shared_ptr<HttpRequest> CurlHttpClient::Head(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    if (const std::string refusal = RefusalOf(url); !refusal.empty()) {
        // Only the scheme and host: a path, query or user part may carry a key or a token.
        const auto parts = UrlParts::Parse(url);
        Log::Error("[Http] Refused {}: {}", parts ? parts->Scheme + "://" + parts->Host : "an address", refusal);
        // Completed before it is returned, so the caller sees IsDone at once and the worker is not
        // involved.
        request->Complete({true, false, 0, refusal});
        return request;
    }
    {
        std::lock_guard lock(mMutex);
        mQueue.push_back({url, request});
    }
    mWake.notify_one();
    return request;
}

void CurlHttpClient::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
            // Tested before the queue is touched: stopping wins over waiting jobs, which the
            // destructor completes itself.
            if (mStopping) return;
            job = std::move(mQueue.front());
            mQueue.pop_front();
        }
        if (job.Request.expired()) continue;
        HttpResult result = perform(job);
        // Locked again because the caller may have let go while the transfer ran.
        if (auto request = job.Request.lock()) request->Complete(std::move(result));
    }
}

bool CurlHttpClient::shouldAbort(const Job& job) const {
    std::lock_guard lock(mMutex);
    return mStopping || job.Request.expired();
}

HttpResult CurlHttpClient::perform(const Job& job) {
    const CurlLibrary* library = CurlLibrary::Get();
    if (library == nullptr) return {true, false, 0, "libcurl is not available"};
    std::unique_ptr<CURL, EasyCleanup> curl(library->EasyInit(), EasyCleanup{library});
    if (!curl) return {true, false, 0, "cannot create a curl handle"};
    std::array<char, CURL_ERROR_SIZE> errorText{};
    CURL* c = curl.get();
    library->EasySetopt(c, CURLOPT_URL, job.Url.c_str());
    library->EasySetopt(c, CURLOPT_NOBODY, 1L);
    library->EasySetopt(c, CURLOPT_PROTOCOLS_STR, mOptions.AllowLoopbackHttp ? "https,http" : "https");
    // A redirect could lead to an address RefusalOf has not checked, so a 301 is reported as the
    // result itself.
    library->EasySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    library->EasySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    library->EasySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    library->EasySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, mOptions.ConnectTimeoutMs);
    library->EasySetopt(c, CURLOPT_TIMEOUT_MS, mOptions.TotalTimeoutMs);
    // Keeps libcurl from using signals for its time-outs, which do not suit a process with several
    // threads.
    library->EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
    library->EasySetopt(c, CURLOPT_USERAGENT, "vellmoor/" VELLMOOR_VERSION);
    library->EasySetopt(c, CURLOPT_ERRORBUFFER, errorText.data());
    // Checked a few times a second while the transfer runs: shutdown and abandonment abort it.
    library->EasySetopt(c, CURLOPT_NOPROGRESS, 0L);
    // progressCheck casts the pointer back to exactly this type, and the object must outlive
    // EasyPerform.
    std::function<bool()> abort = [this, &job] { return shouldAbort(job); };
    library->EasySetopt(c, CURLOPT_XFERINFODATA, &abort);
    library->EasySetopt(c, CURLOPT_XFERINFOFUNCTION, &progressCheck);

    const CURLcode code = library->EasyPerform(c);
    if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every failure; the general text for the code stands
        // in then.
        std::string error = errorText[0] != '\0' ? std::string(errorText.data()) : library->EasyStrerror(code);
        return {true, false, 0, std::move(error)};
    }
    long status = 0;
    library->EasyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // EasyPerform succeeds on any answered request, so 404 arrives here and becomes an HttpError
    // with "HTTP status 404".
    if (status >= 400) return {false, true, status, fmt::format("HTTP status {}", status)};
    return {false, false, status, {}};
}

}  // namespace engine
