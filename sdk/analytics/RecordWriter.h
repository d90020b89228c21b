// Writes the call records of one analytics client to its JSON-lines file, and optionally
// delivers them to an HTTP endpoint, on a background thread of its own.
//
// Enqueue never waits for the disk or the network: it takes a short lock, appends to a bounded
// queue and returns. When the queue is full the oldest record is dropped; drops are counted and
// logged by the writer thread. Destroying the writer (a clean quit) writes everything still
// queued to the file and makes one last delivery attempt before the thread ends.
//
// HTTP delivery posts batches as a JSON array with libcurl on the writer's thread; a failed batch
// is retried with a doubling back-off and given up after a number of attempts (the file keeps
// every record either way). The API key goes into a request header only: it is never written to
// the file or the log.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vellmoor::sdk {

class RecordWriter final {
public:
    struct Options final {
        /// Records that may wait for the writer thread before the oldest is dropped.
        std::size_t Capacity = 4096;
        /// The delivery address (http or https); empty: file only.
        std::string Endpoint;
        /// Sent as the "X-Api-Key" header of every delivery; empty: no header.
        std::string ApiKey;
        std::size_t BatchSize = 50;
        /// Attempts per batch before it is given up.
        int MaxAttempts = 5;
        std::chrono::milliseconds FirstBackoff{500};
        std::chrono::milliseconds MaxBackoff{30'000};
        /// Time limit of one delivery request.
        std::chrono::milliseconds RequestTimeout{5'000};
    };

    /// Appends to file (its folder is created); the file is opened by the writer thread.
    RecordWriter(std::filesystem::path file, Options options);
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;
    ~RecordWriter();

    /// Queues one record (a JSON text without line breaks). Any thread; never blocks on I/O.
    void Enqueue(std::string line);
    /// Waits until everything queued so far is in the file (and delivered or given up); false
    /// when timeout passed first. For tests and tools.
    bool WaitIdle(std::chrono::milliseconds timeout);

    std::uint64_t DroppedCount() const;
    std::uint64_t DeliveredCount() const;

private:
    void run();
    void writeToFile(const std::deque<std::string>& lines);
    bool deliver(const std::vector<std::string>& batch);
    std::chrono::milliseconds backoff(int failedAttempts) const;

    std::filesystem::path mFile;
    Options mOptions;

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<std::string> mQueue;          // guarded by mMutex
    std::uint64_t mDropped = 0;              // guarded by mMutex
    std::uint64_t mDroppedReported = 0;      // guarded by mMutex
    std::uint64_t mDelivered = 0;            // guarded by mMutex
    bool mBusy = false;                      // guarded by mMutex: the thread holds records
    bool mStop = false;                      // guarded by mMutex

    // Writer thread only.
    std::deque<std::string> mUndelivered;
    int mFailedAttempts = 0;
    std::chrono::steady_clock::time_point mNextAttempt{};
    void* mCurl = nullptr;

    std::thread mThread;
};

}  // namespace vellmoor::sdk
