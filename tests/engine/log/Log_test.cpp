#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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

}  // namespace
}  // namespace engine
