#include "engine/net/CurlHttpClient.h"

#include "tests/engine/support/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

HttpResult await(const std::shared_ptr<HttpRequest>& request) {
    EXPECT_TRUE(waitFor([&] { return request->IsDone(); }));
    return request->Result();
}

constexpr CurlHttpOptions TEST_OPTIONS{.ConnectTimeoutMs = 2'000, .TotalTimeoutMs = 400, .AllowLoopbackHttp = true};

TEST(CurlHttpClientTest, TellsSuccessHttpErrorsAndNetworkErrorsApart) {
    test::LoopbackHttpServer server;
    CurlHttpClient client(TEST_OPTIONS);

    auto ok = await(client.Head(server.Url("/ok")));
    EXPECT_FALSE(ok.NetworkError);
    EXPECT_FALSE(ok.HttpError);
    EXPECT_EQ(ok.Status, 200);
    EXPECT_EQ(ok.Error, "");

    auto missing = await(client.Head(server.Url("/missing")));
    EXPECT_FALSE(missing.NetworkError);
    EXPECT_TRUE(missing.HttpError);
    EXPECT_EQ(missing.Status, 404);

    auto silent = await(client.Head(server.Url("/silent")));
    EXPECT_TRUE(silent.NetworkError);
    EXPECT_FALSE(silent.HttpError);
    EXPECT_NE(silent.Error, "");

    // The 200 answer announces a body; only a HEAD request ends without waiting for it.
    const auto lines = server.RequestLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "HEAD /ok HTTP/1.1");
}

TEST(CurlHttpClientTest, NoServerIsANetworkError) {
    int port = 0;
    {
        test::LoopbackHttpServer gone;
        port = gone.Port();
    }
    CurlHttpClient client(TEST_OPTIONS);
    auto result = await(client.Head("http://127.0.0.1:" + std::to_string(port) + "/ok"));
    EXPECT_TRUE(result.NetworkError);
}

TEST(CurlHttpClientTest, HttpsIsVerifiedAndAnythingElseRefused) {
    test::LoopbackHttpServer server;
    {
        // A plain server behind an https address fails the TLS handshake.
        CurlHttpClient client(TEST_OPTIONS);
        auto result = await(client.Head(server.Url("/ok", "https")));
        EXPECT_TRUE(result.NetworkError);
    }
    struct Case {
        std::string Url;
        bool AllowLoopbackHttp;
    };
    const std::vector<Case> refused = {
        {server.Url("/ok"), false},
        {"http://example.com/", true},
        {"http://10.0.0.1/", true},
        {"ftp://127.0.0.1/", true},
        {"file:///etc/passwd", true},
        {"not a url", true},
        {"", true},
        {"http://probe:s3cr3t@example.com/ping?key=K3Y", true},
    };
    test::LogCapture log;
    const int acceptedBefore = server.Accepted();
    for (const auto& c : refused) {
        CurlHttpClient client({.ConnectTimeoutMs = 500, .TotalTimeoutMs = 500, .AllowLoopbackHttp = c.AllowLoopbackHttp});
        auto request = client.Head(c.Url);
        ASSERT_TRUE(request->IsDone()) << c.Url;
        EXPECT_TRUE(request->Result().NetworkError) << c.Url;
    }
    EXPECT_EQ(server.Accepted(), acceptedBefore);
    EXPECT_TRUE(log.Contains("[Http] Refused"));
    EXPECT_TRUE(log.Contains("[Http] Refused http://example.com: "));
    // What follows the host may carry credentials or keys: it never reaches the log.
    EXPECT_FALSE(log.Contains("s3cr3t"));
    EXPECT_FALSE(log.Contains("K3Y"));
}

TEST(CurlHttpClientTest, ShutdownAbortsTheRunningRequestAndFailsTheQueuedOnes) {
    test::LoopbackHttpServer server;
    std::shared_ptr<HttpRequest> running;
    std::shared_ptr<HttpRequest> queued;
    const auto start = std::chrono::steady_clock::now();
    {
        CurlHttpClient client({.ConnectTimeoutMs = 2'000, .TotalTimeoutMs = 60'000, .AllowLoopbackHttp = true});
        running = client.Head(server.Url("/silent"));
        queued = client.Head(server.Url("/ok"));
        ASSERT_TRUE(waitFor([&] { return server.Accepted() == 1; }));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);  // not the 60 s time-out
    ASSERT_TRUE(running->IsDone());
    EXPECT_TRUE(running->Result().NetworkError);
    ASSERT_TRUE(queued->IsDone());
    EXPECT_TRUE(queued->Result().NetworkError);
    EXPECT_EQ(server.Accepted(), 1);
}

TEST(CurlHttpClientTest, AnAbandonedRequestIsDroppedAndTheNextOneRuns) {
    test::LoopbackHttpServer server;
    CurlHttpClient client({.ConnectTimeoutMs = 2'000, .TotalTimeoutMs = 60'000, .AllowLoopbackHttp = true});
    auto abandoned = client.Head(server.Url("/silent"));
    ASSERT_TRUE(waitFor([&] { return server.Accepted() == 1; }));
    abandoned.reset();
    auto next = await(client.Head(server.Url("/ok")));
    EXPECT_EQ(next.Status, 200);
}

}  // namespace
}  // namespace engine
