/*
 * Answers HTTP requests on the loopback interface from one background thread, a single connection
 * at a time. For each connection the thread reads a complete request, waits while answers are
 * held, takes the next scripted status, records the request and replies. The script, the hold flag
 * and the recorded requests are guarded by one mutex, and a condition variable announces a changed
 * flag or a new request. The thread starts at the end of the constructor and is joined in the
 * destructor.
 */
#include "tests/sdk/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <strings.h>

namespace vellmoor::testing {

LoopbackHttpServer::LoopbackHttpServer(std::deque<int> statuses) : mStatuses(std::move(statuses)) {
    mListen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (mListen < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so servers running at the same time do not
    // collide. The chosen number is read back below for Url().
    addr.sin_port = 0;
    if (::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(mListen, 8) != 0) {
        throw std::runtime_error("bind/listen");
    }
    socklen_t len = sizeof addr;
    ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
    mPort = ntohs(addr.sin_port);
    // Started last, because the thread uses the listening socket at once.
    mThread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Set before the hold is released, so a waiting handler wakes and the loop then ends. The
    // socket is closed only after the join, when the thread no longer polls it.
    mStop = true;
    Hold(false);
    mThread.join();
    ::close(mListen);
}

std::string LoopbackHttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/collect"; }

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mMutex);
    return mRequests;
}

// Returns false if the time runs out first.
bool LoopbackHttpServer::WaitForRequests(std::size_t n, int timeoutMs) const {
    std::unique_lock lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return mRequests.size() >= n; });
}

void LoopbackHttpServer::Hold(bool hold) {
    {
        std::lock_guard lock(mMutex);
        mHold = hold;
    }
    mChanged.notify_all();
}

void LoopbackHttpServer::serve() {
    while (!mStop) {
        pollfd p{mListen, POLLIN, 0};
        // A bare accept could block forever. Waking every 50 ms lets the loop notice mStop.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int client = ::accept(mListen, nullptr, nullptr);
        if (client < 0) continue;
        handle(client);
        ::close(client);
    }
}

// Handles one request per connection. If the client closes or stays silent for two seconds, it
// returns without recording anything or using up a status.
void LoopbackHttpServer::handle(int client) {
    std::string data;
    char buf[4096];
    std::size_t headEnd = std::string::npos;
    std::size_t contentLength = 0;
    bool continued = false;
    for (;;) {
        if (headEnd == std::string::npos) {
            headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const std::string head = data.substr(0, headEnd);
                if (auto at = head.find("Content-Length:"); at != std::string::npos) {
                    // 15 is the length of "Content-Length:", and stoul skips the space after it.
                    // Without the header the length stays 0 and the body is empty.
                    contentLength = std::stoul(head.substr(at + 15));
                }
                // A client that announces 100-continue may hold back its body until it gets this
                // interim reply.
                if (head.find("100-continue") != std::string::npos && !continued) {
                    const char* reply = "HTTP/1.1 100 Continue\r\n\r\n";
                    (void)::send(client, reply, std::char_traits<char>::length(reply), MSG_NOSIGNAL);
                    continued = true;
                }
            }
        }
        // The 4 is the blank line's "\r\n\r\n": a head of 100 bytes with a body of 20 is complete
        // at 124.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + contentLength) break;
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) return;
        data.append(buf, static_cast<std::size_t>(n));
    }
    int status = 200;
    {
        std::unique_lock lock(mMutex);
        // Stopping also ends the wait, so the destructor cannot hang on a held answer. The status
        // is taken only after the wait.
        mChanged.wait(lock, [this] { return !mHold || mStop; });
        if (!mStatuses.empty()) {
            status = mStatuses.front();
            mStatuses.pop_front();
        }
    }
    // Recorded before the answer goes out: a client that has its answer may read Requests() at once.
    {
        std::lock_guard lock(mMutex);
        mRequests.push_back({data.substr(0, headEnd), data.substr(headEnd + 4, contentLength)});
    }
    mChanged.notify_all();
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace vellmoor::testing
