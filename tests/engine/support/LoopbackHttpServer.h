// A tiny HTTP server on 127.0.0.1 for tests of the HTTP client, on its own thread.
//
// It answers by path: "/ok" → 200, "/missing" → 404, "/silent" → accepts and never answers
// (until the server stops), anything else → 400. It records each request line it read.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class LoopbackHttpServer final {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return mPort; }
    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(mPort) + path;
    }
    std::vector<std::string> RequestLines() const;
    int Accepted() const { return mAccepted.load(); }

private:
    void run();
    void serve(int client);

    int mListener = -1;
    int mPort = 0;
    std::atomic<bool> mStopping{false};
    std::atomic<int> mAccepted{0};
    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
    std::vector<int> mSilent;
    std::thread mThread;
};

}  // namespace engine::test
