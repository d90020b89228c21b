/*
 * Listens on a loopback port chosen by the system and handles clients one after another on a
 * single background thread. The thread polls for a connection, reads the request head, records its
 * first line and then answers or parks the socket. Recorded lines are shared with the test thread
 * under a mutex, and the counters and stop flag are atomic.
 */
#include "tests/engine/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::test {

LoopbackHttpServer::LoopbackHttpServer() {
    mListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads it back for mPort.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (mListener < 0 || bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(mListener, 16) != 0 || getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    mPort = ntohs(address.sin_port);
    // Started last, once the socket listens and mPort is set.
    mThread = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The thread must have ended before the sockets are closed, and the join is also what allows
    // mSilent to be read without a lock.
    mStopping = true;
    mThread.join();
    for (int client : mSilent) close(client);
    close(mListener);
}

std::vector<std::string> LoopbackHttpServer::RequestLines() const {
    std::lock_guard lock(mMutex);
    return mLines;
}

void LoopbackHttpServer::run() {
    while (!mStopping) {
        pollfd waiting{mListener, POLLIN, 0};
        // The 20 ms timeout bounds how long an idle server takes to notice mStopping.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int client = accept(mListener, nullptr, nullptr);
        if (client < 0) continue;
        ++mAccepted;
        serve(client);
    }
}

void LoopbackHttpServer::serve(int client) {
    std::string request;
    char buffer[1024];
    // Stops at the blank line that ends the headers, at 8192 bytes, after 2 seconds of silence or
    // when the client closes.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 8192) {
        pollfd readable{client, POLLIN, 0};
        if (poll(&readable, 1, 2000) <= 0) break;
        const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string line = request.substr(0, request.find("\r\n"));
    {
        std::lock_guard lock(mMutex);
        // Recorded before the answer goes out, so a client that has its reply will find its line.
        mLines.push_back(line);
    }
    // The spaces make the whole path match: "GET /ok HTTP/1.1" fits "/ok", but "/ok?x=1" does not.
    const auto has = [&](const char* path) { return line.find(std::string(" ") + path + " ") != std::string::npos; };
    if (has("/silent")) {
        mSilent.push_back(client);  // held open, never answered
        return;
    }
    const char* answer = has("/ok")        ? "HTTP/1.1 200 OK\r\nContent-Length: 12\r\nConnection: close\r\n\r\n"
                         : has("/missing") ? "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
                                           : "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // Without MSG_NOSIGNAL a client that has already hung up would raise SIGPIPE and end the test
    // process.
    send(client, answer, std::char_traits<char>::length(answer), MSG_NOSIGNAL);
    close(client);
}

}  // namespace engine::test
