#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A listener's owner goes away right after removing it; a message being dispatched on another
// thread at that moment must have finished with the listener by then.
TEST(Log, RemoveListenerWaitsForACallInProgressOnAnotherThread) {
    std::atomic<bool> entered = false;
    std::atomic<bool> removed = false;
    std::atomic<bool> calledAfterRemoval = false;
    const int id = Log::AddListener([&](LogLevel, std::string_view) {
        entered = true;
        std::this_thread::sleep_for(50ms);
        if (removed) calledAfterRemoval = true;
    });
    std::thread worker([] { Log::Info("[Test] from a worker"); });
    while (!entered) std::this_thread::yield();
    Log::RemoveListener(id);
    removed = true;
    worker.join();
    EXPECT_FALSE(calledAfterRemoval);
}

TEST(Log, AListenerMayLogAndRemoveItself) {
    int calls = 0;
    int id = 0;
    id = Log::AddListener([&](LogLevel, std::string_view message) {
        ++calls;
        if (message == "[Test] first") {
            Log::Info("[Test] nested");
            Log::RemoveListener(id);
        }
    });
    Log::Info("[Test] first");
    Log::Info("[Test] after");
    EXPECT_EQ(calls, 2);  // the first and the nested one
}

// A file's content reaches the log only at the debug level; below it, the line keeps its opening
// words and names the file and its size. Debug messages are dropped at the default level.
TEST(Log, FilesAreLoggedByNameAndSizeUnlessTheLevelIsDebug) {
    std::vector<std::string> lines;
    const int id = Log::AddListener([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    ASSERT_EQ(Log::Level(), LogLevel::Info);
    Log::InfoContent("got json loca:", "loca/en", R"({"Keys": []})");
    Log::Debug("[Test] detail {}", 1);
    Log::SetLevel(LogLevel::Debug);
    Log::InfoContent("got json loca:", "loca/en", R"({"Keys": []})");
    Log::Debug("[Test] detail {}", 2);
    Log::SetLevel(LogLevel::Error);
    Log::Info("[Test] dropped");
    Log::SetLevel(LogLevel::Info);
    Log::RemoveListener(id);
    EXPECT_EQ(lines, (std::vector<std::string>{"got json loca:loca/en (12 bytes)", R"(got json loca:{"Keys": []})",
                                               "[Test] detail 2"}));
    EXPECT_EQ(Log::ParseLevel("DEBUG"), LogLevel::Debug);
    EXPECT_EQ(Log::ParseLevel("verbose"), std::nullopt);
}

}  // namespace
}  // namespace engine
