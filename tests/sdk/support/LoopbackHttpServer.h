// A tiny HTTP/1.1 server on 127.0.0.1 for delivery tests: it answers each request with the next
// scripted status (200 once the script is used up), records what it received, and can hold its
// answers back until released, so a test can keep a client busy.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vellmoor::testing {

class LoopbackHttpServer final {
public:
    struct Request final {
        std::string Head;  // request line and headers
        std::string Body;
    };

    explicit LoopbackHttpServer(std::deque<int> statuses = {});
    ~LoopbackHttpServer();

    std::string Url() const;
    std::vector<Request> Requests() const;
    /// Waits until at least n requests have been answered.
    bool WaitForRequests(std::size_t n, int timeoutMs = 5000) const;
    /// While held, requests are read but not answered.
    void Hold(bool hold);

private:
    void serve();
    void handle(int client);

    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::deque<int> mStatuses;
    std::vector<Request> mRequests;
    bool mHold = false;
    std::thread mThread;
};

}  // namespace vellmoor::testing
