/*
 * Moves records from callers to a file and, if an endpoint is set, to an HTTP service, using one
 * background thread. Enqueue fills a bounded queue under the mutex; run takes the whole queue,
 * releases the mutex, writes the file and then posts a batch from mUndelivered. Failed batches are
 * retried after a growing pause. The destructor lets the thread empty the queue and make a final
 * delivery pass before joining it.
 */
#include "sdk/analytics/RecordWriter.h"

#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"

#include <algorithm>
#include <mutex>
#include <system_error>

namespace vellmoor::sdk {
namespace {

// Reporting the full size as consumed matters, because curl aborts the transfer on any other
// value.
std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace

RecordWriter::RecordWriter(std::filesystem::path file, Options options)
    : mFile(std::move(file)), mOptions(std::move(options)) {
    // A zero capacity would make Enqueue pop from an empty queue, and a zero batch size would post
    // empty batches without ever shrinking the backlog. The thread starts after these corrections
    // because it reads the options without a lock.
    if (mOptions.Capacity == 0) mOptions.Capacity = 1;
    if (mOptions.BatchSize == 0) mOptions.BatchSize = 1;
    if (mOptions.MaxAttempts < 1) mOptions.MaxAttempts = 1;
    mThread = std::thread([this] { run(); });
}

RecordWriter::~RecordWriter() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
    mThread.join();
}

void RecordWriter::Enqueue(std::string line) {
    {
        std::lock_guard lock(mMutex);
        // Callers don't wait for disk or network; the oldest record gives way instead. With a
        // capacity of 3, adding d to a, b, c leaves b, c, d.
        if (mQueue.size() >= mOptions.Capacity) {
            mQueue.pop_front();
            ++mDropped;
        }
        mQueue.push_back(std::move(line));
    }
    mWake.notify_one();
}

bool RecordWriter::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mMutex);
    return mIdle.wait_for(lock, timeout, [this] { return mQueue.empty() && !mBusy; });
}

std::uint64_t RecordWriter::DroppedCount() const {
    std::lock_guard lock(mMutex);
    return mDropped;
}

std::uint64_t RecordWriter::DeliveredCount() const {
    std::lock_guard lock(mMutex);
    return mDelivered;
}

// The pause doubles with each failure up to the maximum. With a first pause of 1 s and a maximum
// of 10 s, failures 1 to 5 wait 1, 2, 4, 8 and 10 s.
std::chrono::milliseconds RecordWriter::backoff(int failedAttempts) const {
    auto wait = mOptions.FirstBackoff;
    for (int i = 1; i < failedAttempts && wait < mOptions.MaxBackoff; ++i) wait *= 2;
    return std::min(wait, mOptions.MaxBackoff);
}

void RecordWriter::run() {
    const bool http = !mOptions.Endpoint.empty();
    // Opened on this thread, so that a writer that delivers does not hold up the start.
    const engine::CurlLibrary* library = http ? engine::CurlLibrary::Get() : nullptr;
    if (library != nullptr) mCurl = library->EasyInit();
    std::unique_lock lock(mMutex);
    for (;;) {
        const bool retryDue = http && !mUndelivered.empty() && std::chrono::steady_clock::now() >= mNextAttempt;
        if (mQueue.empty() && !retryDue) {
            // Stop is looked at only once the queue is empty and no retry is due, so queued
            // records are still written at quit, while a pending back-off is not waited out.
            if (mStop) break;
            // Records waiting for a retry keep the writer busy until delivered or given up.
            mBusy = http && !mUndelivered.empty();
            if (!mBusy) mIdle.notify_all();
            if (http && !mUndelivered.empty()) {
                mWake.wait_until(lock, mNextAttempt);
            } else {
                mWake.wait(lock);
            }
            continue;
        }
        mBusy = true;
        std::deque<std::string> lines;
        // Swapping takes the whole queue at once, so the mutex is free during the slow file and
        // network work below.
        lines.swap(mQueue);
        const std::uint64_t newDrops = mDropped - mDroppedReported;
        mDroppedReported = mDropped;
        lock.unlock();

        if (newDrops > 0) {
            engine::Log::Warning("[RecordWriter] {}: queue full, {} oldest records dropped ({} in all)",
                                 mFile.filename().string(), newDrops, mDroppedReported);
        }
        // Must precede the loop below, which moves the strings out of lines.
        if (!lines.empty()) writeToFile(lines);
        std::uint64_t delivered = 0;
        if (http) {
            for (auto& line : lines) {
                if (mUndelivered.size() >= mOptions.Capacity) mUndelivered.pop_front();
                mUndelivered.push_back(std::move(line));
            }
            // Checked again because new records can wake the thread during a back-off; they join
            // the backlog without an early attempt. One batch is sent per pass, so the queue is
            // served between requests.
            if (std::chrono::steady_clock::now() >= mNextAttempt && !mUndelivered.empty()) {
                const std::size_t n = std::min(mOptions.BatchSize, mUndelivered.size());
                std::vector<std::string> batch(mUndelivered.begin(), mUndelivered.begin() + static_cast<std::ptrdiff_t>(n));
                if (deliver(batch)) {
                    mUndelivered.erase(mUndelivered.begin(), mUndelivered.begin() + static_cast<std::ptrdiff_t>(n));
                    mFailedAttempts = 0;
                    // A cleared time makes the next batch due at once.
                    mNextAttempt = {};
                    delivered = n;
                } else if (++mFailedAttempts >= mOptions.MaxAttempts) {
                    engine::Log::Warning("[RecordWriter] {}: delivery failed {} times, {} records kept in the file only",
                                         mFile.filename().string(), mFailedAttempts, n);
                    // With MaxAttempts at 3, the first two failures in a row schedule a retry and
                    // the third discards the batch so that later records can move on.
                    mUndelivered.erase(mUndelivered.begin(), mUndelivered.begin() + static_cast<std::ptrdiff_t>(n));
                    mFailedAttempts = 0;
                    mNextAttempt = {};
                } else {
                    mNextAttempt = std::chrono::steady_clock::now() + backoff(mFailedAttempts);
                }
            }
        }
        lock.lock();
        mDelivered += delivered;
    }
    lock.unlock();

    // A clean quit: one last attempt for what is left, without back-off.
    if (http) {
        while (!mUndelivered.empty()) {
            const std::size_t n = std::min(mOptions.BatchSize, mUndelivered.size());
            std::vector<std::string> batch(mUndelivered.begin(), mUndelivered.begin() + static_cast<std::ptrdiff_t>(n));
            if (!deliver(batch)) {
                engine::Log::Warning("[RecordWriter] {}: {} records not delivered at quit",
                                     mFile.filename().string(), mUndelivered.size());
                // Stopping at the first failure keeps an unreachable endpoint from costing a
                // timeout for every remaining batch.
                break;
            }
            mUndelivered.erase(mUndelivered.begin(), mUndelivered.begin() + static_cast<std::ptrdiff_t>(n));
            std::lock_guard relock(mMutex);
            mDelivered += n;
        }
        if (library != nullptr) library->EasyCleanup(static_cast<CURL*>(mCurl));
        mCurl = nullptr;
    }
    std::lock_guard relock(mMutex);
    mBusy = false;
    mIdle.notify_all();
}

bool RecordWriter::deliver(const std::vector<std::string>& batch) {
    auto* curl = static_cast<CURL*>(mCurl);
    // The handle is null when the library or the handle could not be had. A valid handle implies
    // the library loaded, which makes the dereference below sound.
    if (curl == nullptr) return false;
    const engine::CurlLibrary& library = *engine::CurlLibrary::Get();
    // Records are already JSON, so joining them with commas forms an array: {"seq":1} and
    // {"seq":2} become [{"seq":1},{"seq":2}].
    std::string body = "[";
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (i > 0) body += ',';
        body += batch[i];
    }
    body += ']';

    curl_slist* headers = library.SlistAppend(nullptr, "Content-Type: application/json");
    if (!mOptions.ApiKey.empty()) headers = library.SlistAppend(headers, ("X-Api-Key: " + mOptions.ApiKey).c_str());
    library.EasyReset(curl);
    library.EasySetopt(curl, CURLOPT_URL, mOptions.Endpoint.c_str());
    library.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    library.EasySetopt(curl, CURLOPT_POST, 1L);
    // Curl does not copy this buffer, so body must live until EasyPerform returns; the header list
    // has the same rule and is freed after it.
    library.EasySetopt(curl, CURLOPT_POSTFIELDS, body.data());
    library.EasySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    library.EasySetopt(curl, CURLOPT_HTTPHEADER, headers);
    library.EasySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(mOptions.RequestTimeout.count()));
    library.EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    library.EasySetopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    const CURLcode code = library.EasyPerform(curl);
    long status = 0;
    library.EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    library.SlistFreeAll(headers);
    if (code != CURLE_OK) {
        engine::Log::Warning("[RecordWriter] {}: delivery failed: {}", mFile.filename().string(), library.EasyStrerror(code));
        return false;
    }
    // Curl reports success for any completed exchange, so the status is checked separately.
    // Redirects are not followed, and a 302 therefore counts as a failure.
    if (status < 200 || status >= 300) {
        engine::Log::Warning("[RecordWriter] {}: delivery refused with HTTP {}", mFile.filename().string(), status);
        return false;
    }
    return true;
}

}  // namespace vellmoor::sdk
