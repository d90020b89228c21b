/*
 * Tests how InternetChecker turns the result of an HTTP probe into enabled or disabled buttons and
 * a sliding warning panel. Most tests set the answer on a scripted client, advance the clocked
 * world by frames or seconds and read the buttons and the panel back; a changed answer shows only
 * once a later probe has been sent and read. The last test runs the real curl client against a
 * small server thread on loopback, so there real time has to pass as well.
 */
#include "src/content/InternetChecker.h"

#include "engine/device/Settings.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/ScriptedHttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/IBoosterButton.h"
#include "src/content/NoInternetBtnHelper.h"
#include "tests/src/support/ClockedWorld.h"
#include "tests/src/support/TestResources.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace vellmoor::content {
namespace {

using engine::ScriptedHttpAnswer;

// Keeps the last call it received; it starts enabled, so a false value proves that DisableBtn was
// called.
class Booster final : public IBoosterButton {
public:
    bool Enabled = true;
    void EnableBtn() override { Enabled = true; }
    void DisableBtn() override { Enabled = false; }
};

class InternetCheckerTest : public ::testing::Test {
protected:
    InternetCheckerTest() {
        auto http = std::make_unique<engine::ScriptedHttpClient>();
        // The world takes ownership below; this pointer lets the tests change the answer while the
        // checker is running.
        client = http.get();
        w.World.ProvideService<engine::IHttpClient>(std::move(http));
        w.World.ProvideService<engine::IResources>(std::make_unique<test::TestResources>(test::ContentFixtures()));
        button = &w.World.CreateObject("videoBtn").AddComponent<engine::Button>();
        engine::GameObject& root = w.World.CreateObject("InternetChecker");
        engine::GameObject& panelObject = w.World.CreateObject("checkConnectionPanel", &root);
        panel = &panelObject.AddComponent<engine::RectTransform>();
        text = &w.World.CreateObject("text", &panelObject).AddComponent<engine::Text>();
        // Opened before the checker is added and alive to the end of the constructor, so both
        // panel fields are set within the batch.
        engine::ConstructionBatch batch(w.World);
        checker = &root.AddComponent<InternetChecker>();
        checker->checkConnectionPanel = panel;
        checker->checkConnectionPanelText = text;
    }

    test::ClockedWorld w;
    engine::ScriptedHttpClient* client = nullptr;
    engine::Button* button = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Text* text = nullptr;
    InternetChecker* checker = nullptr;
};

TEST_F(InternetCheckerTest, GoingOfflineDisablesButtonsAndSlidesTheWarningInEveryTwentySeconds) {
    EXPECT_FALSE(checker->PanelVisible()) << "hidden above its place at creation";
    Booster booster;
    InternetChecker::RegisterButton(button);
    // Registering a button twice is allowed: the single UnregisterButton at the end is enough to
    // release it.
    InternetChecker::RegisterButton(button);
    InternetChecker::RegisterBoosterButton(&booster);
    EXPECT_TRUE(button->Interactable());

    client->SetFixed(ScriptedHttpAnswer::NetworkFailure());
    w.Frames(2);  // the probe starts with the first frame and is read at the next
    EXPECT_FALSE(InternetChecker::InternetAvailable());
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(booster.Enabled);
    EXPECT_FALSE(checker->PanelVisible());
    // The checks fall at about 5.2, 10.2, 20.2 and 25.7 seconds. The panel appears shortly before
    // the first and is gone by the second; at the third only some 15 seconds have passed since it
    // was shown, at the fourth more than 20.
    w.Seconds(5.2);
    ASSERT_TRUE(checker->PanelVisible());
    EXPECT_EQ(text->GetText(), "No internet");
    w.Seconds(5.0);
    EXPECT_FALSE(checker->PanelVisible()) << "0.5 s in, 4 s held, 0.5 s out";
    w.Seconds(10.0);
    EXPECT_FALSE(checker->PanelVisible()) << "less than 20 s since it was shown";
    w.Seconds(5.5);
    EXPECT_TRUE(checker->PanelVisible()) << "again 20-25 s later";

    // The answer is still a network failure here, so it is leaving the checker that enables the
    // button, not a return of the connection.
    InternetChecker::UnregisterButton(button);
    EXPECT_TRUE(button->Interactable());
    InternetChecker::UnregisterBoosterButton(&booster);
    EXPECT_TRUE(booster.Enabled);
}

TEST_F(InternetCheckerTest, AnHttpErrorCountsAsOfflineAndComingBackEnablesWithoutAPanel) {
    InternetChecker::RegisterButton(button);
    client->SetFixed(ScriptedHttpAnswer::Status(404));
    w.Frames(2);
    EXPECT_FALSE(button->Interactable());
    w.Seconds(6.0);
    ASSERT_TRUE(checker->PanelVisible());
    w.Seconds(5.0);
    client->SetFixed(ScriptedHttpAnswer::Status(200));
    // Long enough for another probe to be sent and to read the 200.
    w.Seconds(5.0);
    EXPECT_TRUE(InternetChecker::InternetAvailable());
    EXPECT_TRUE(button->Interactable());
    w.Seconds(30.0);
    EXPECT_FALSE(checker->PanelVisible());
}

TEST_F(InternetCheckerTest, ShowingTheWarningAtOnceIgnoresThePauseButNeverRestartsAVisiblePanel) {
    w.Frames(1);
    InternetChecker::ShowWarningPanel("first");
    ASSERT_TRUE(checker->PanelVisible());
    // Two seconds in, the panel has finished its half-second slide and is being held. Had the
    // second request restarted it, it would last until second 7 and still be visible at the check
    // at second 6.
    w.Seconds(2.0);
    const engine::Vec2 midway = panel->AnchoredPosition();
    InternetChecker::ShowWarningPanel("second");
    EXPECT_EQ(text->GetText(), "first");
    EXPECT_EQ(panel->AnchoredPosition(), midway);
    w.Seconds(4.0);
    EXPECT_FALSE(checker->PanelVisible());
    InternetChecker::ShowWarningPanel("third");
    EXPECT_TRUE(checker->PanelVisible()) << "no 20-second pause for a direct request";
}

TEST_F(InternetCheckerTest, AHelperButtonShowsTheWarningAtOnceOnlyWhileOffline) {
    auto& helper = button->Owner().AddComponent<NoInternetBtnHelper>();
    w.Frames(2);
    helper.OnPointerDown({});
    EXPECT_FALSE(checker->PanelVisible()) << "online";
    client->SetFixed(ScriptedHttpAnswer::NetworkFailure());
    // The world was online until now, so the next probe has to come round first, with two frames
    // to send and read it. The panel must still be hidden after that, or the press below would
    // prove nothing.
    w.Seconds(5.0);
    w.Frames(2);
    ASSERT_FALSE(checker->PanelVisible());
    helper.OnPointerDown({});
    EXPECT_TRUE(checker->PanelVisible());
    EXPECT_EQ(text->GetText(), "No internet");
}

// A loopback HTTP server: "/ok" answers 200, "/missing" 404, anything else gets no answer.
class LoopbackServer final {
public:
    // The address is zeroed, so the port is 0 and the system picks a free one; getsockname reads
    // it back for Url(). Listening starts before the thread does, so a client can connect even
    // before serve() reaches accept.
    LoopbackServer() {
        mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&addr), &len);
        mPort = ntohs(addr.sin_port);
        ::listen(mSocket, 8);
        mThread = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The flag is set first, then shutting the socket down wakes the thread blocked in accept,
        // which returns an error and ends serve(). The join must come before the members go, as
        // destroying a running std::thread ends the program.
        mStopping = true;
        ::shutdown(mSocket, SHUT_RDWR);
        ::close(mSocket);
        mThread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(mPort) + path; }

private:
    // Handles one connection at a time and reads the request once. The spaces around the path
    // match it as a whole word in a request line such as "GET /ok HTTP/1.1".
    void serve() {
        while (!mStopping) {
            const int client = ::accept(mSocket, nullptr, nullptr);
            if (client < 0) return;
            char buffer[2048] = {};
            const ssize_t n = ::recv(client, buffer, sizeof buffer - 1, 0);
            const std::string request(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
            std::string answer;
            if (request.find(" /ok ") != std::string::npos) {
                answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            } else if (request.find(" /missing ") != std::string::npos) {
                answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            // For any other path the connection closes without a byte, which the client sees as a
            // failed request. MSG_NOSIGNAL keeps a client that has already left from killing the
            // process with SIGPIPE.
            if (!answer.empty()) ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int mSocket = -1;
    int mPort = 0;
    std::atomic<bool> mStopping{false};
    std::thread mThread;
};

TEST(InternetCheckerLoopback, ProbesThroughTheRealClientAgainstALocalServer) {
    LoopbackServer server;
    for (const auto& [path, online] : std::vector<std::pair<std::string, bool>>{
             {"/ok", true}, {"/missing", false}, {"/silent", false}}) {
        test::ClockedWorld w;
        auto settings = std::make_unique<engine::Settings>();
        settings->Set(engine::Settings::PROBE_URL, server.Url(path));
        w.World.ProvideService<engine::Settings>(std::move(settings));
        engine::CurlHttpOptions options;
        options.AllowLoopbackHttp = true;
        // Shorter than the five-second deadline below, so a stuck request ends as a failure before
        // the loop gives up.
        options.TotalTimeoutMs = 2'000;
        w.World.ProvideService<engine::IHttpClient>(std::make_unique<engine::CurlHttpClient>(options));
        w.World.ProvideService<engine::IResources>(std::make_unique<test::TestResources>());
        auto& checker = w.World.CreateObject("InternetChecker").AddComponent<InternetChecker>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Frames alone would move only the world's clock; the sleep gives the transfer real time
        // to finish.
        while (!checker.ProbeAnswered() && std::chrono::steady_clock::now() < deadline) {
            w.Frames(1, 0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Stops here if no answer came, since the state read next would not be the result of a
        // probe.
        ASSERT_TRUE(checker.ProbeAnswered()) << path;
        EXPECT_EQ(InternetChecker::InternetAvailable(), online) << path;
    }
}

}  // namespace
}  // namespace vellmoor::content
