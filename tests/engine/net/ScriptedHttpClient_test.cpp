#include "engine/net/ScriptedHttpClient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScriptedHttpClientTest, QueuedAnswersThenTheFixedOneWithFrameDelays) {
    ScriptedHttpClient client(ScriptedHttpAnswer::NetworkFailure());
    client.Enqueue(ScriptedHttpAnswer::Status(404));
    client.Enqueue(ScriptedHttpAnswer::Status(200, 2));

    auto first = client.Head("https://probe.example/a");
    ASSERT_TRUE(first->IsDone());
    EXPECT_TRUE(first->Result().HttpError);
    EXPECT_EQ(first->Result().Status, 404);

    auto delayed = client.Head("https://probe.example/b");
    auto dropped = client.Head("https://probe.example/c");
    EXPECT_TRUE(dropped->IsDone());
    EXPECT_TRUE(dropped->Result().NetworkError);
    EXPECT_FALSE(delayed->IsDone());
    client.AdvanceFrame();
    EXPECT_FALSE(delayed->IsDone());
    client.AdvanceFrame();
    ASSERT_TRUE(delayed->IsDone());
    EXPECT_EQ(delayed->Result().Status, 200);
    EXPECT_EQ(client.RequestedUrls().size(), 3u);

    client.SetFixed(ScriptedHttpAnswer::Status(200, 1));
    client.Head("https://probe.example/abandoned");
    EXPECT_EQ(client.PendingCount(), 0u);
    client.AdvanceFrame();
}

}  // namespace
}  // namespace engine
