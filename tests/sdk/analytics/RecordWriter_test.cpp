/*
 * Tests a writer that appends records to a file and posts them in batches, covering retries,
 * giving up and dropping. Enqueue runs on the test's thread while the writer's own thread handles
 * the file and the network, so a test destroys the writer or calls WaitIdle before it reads
 * results. A loopback server plays the endpoint with scripted statuses, and a log listener
 * collects messages under a mutex, since they can come from the writer's thread.
 */
#include "sdk/analytics/RecordWriter.h"

#include "engine/log/Log.h"
#include "tests/sdk/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace vellmoor::sdk {
namespace {

using namespace std::chrono_literals;

class RecordWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() /
               ("vellmoor_writer_" + std::to_string(std::random_device{}()));
        // The listener captures the fixture, so TearDown has to remove it before the fixture goes
        // away.
        mListener = engine::Log::AddListener([this](engine::LogLevel, std::string_view m) {
            std::lock_guard lock(mLogMutex);
            mLog.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(mListener);
        std::filesystem::remove_all(mDir);
    }
    // Returns an empty list while the file does not exist yet, which lets a test poll for the
    // first record.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::ifstream in(file());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Nothing here creates the analytics folder; the writer has to.
    std::filesystem::path file() const { return mDir / "analytics" / "product.jsonl"; }
    std::vector<std::string> log() {
        std::lock_guard lock(mLogMutex);
        return mLog;
    }
    static std::string record(int i) { return R"({"seq":)" + std::to_string(i) + "}"; }

    std::filesystem::path mDir;
    int mListener = 0;
    std::mutex mLogMutex;
    std::vector<std::string> mLog;
};

TEST_F(RecordWriterTest, AppendsOneLinePerRecordAndFlushesWhatIsQueuedAtQuit) {
    {
        // The end of the scope destroys the writer, which must first write out whatever is still
        // queued.
        RecordWriter writer(file(), {});
        for (int i = 1; i <= 500; ++i) writer.Enqueue(record(i));
    }
    const auto written = lines();
    ASSERT_EQ(written.size(), 500u);
    EXPECT_EQ(written.front(), record(1));
    EXPECT_EQ(written.back(), record(500));
    {
        RecordWriter writer(file(), {});
        writer.Enqueue(record(501));
    }
    EXPECT_EQ(lines().size(), 501u) << "a new writer appends";
}

TEST_F(RecordWriterTest, DeliversBatchesAndRetriesWithBackoffAfterAFailure) {
    // Refuses the first two requests, then answers 200 once the script is used up.
    testing::LoopbackHttpServer server({500, 503});
    RecordWriter::Options options;
    options.Endpoint = server.Url();
    options.ApiKey = "0123456789abcdef0123456789abcdef";
    options.BatchSize = 2;
    options.FirstBackoff = 20ms;
    {
        RecordWriter writer(file(), options);
        for (int i = 1; i <= 3; ++i) writer.Enqueue(record(i));
        ASSERT_TRUE(writer.WaitIdle(5s));
        // Counts accepted records, not attempts.
        EXPECT_EQ(writer.DeliveredCount(), 3u);
    }
    const auto requests = server.Requests();
    // Two refused attempts of the first batch, its success, then the rest.
    ASSERT_GE(requests.size(), 4u);
    for (int refused : {0, 1}) {
        EXPECT_EQ(nlohmann::json::parse(requests[refused].Body).at(0)["seq"], 1) << "the refused batch is retried first";
    }
    std::vector<int> delivered;
    // From the third request on everything is accepted. The split depends on when the writer's
    // thread wakes: it may send 1 and 2 and then 3, or 1 and then 2 and 3. So only the batch limit
    // and the joined order are checked.
    for (std::size_t i = 2; i < requests.size(); ++i) {
        const auto batch = nlohmann::json::parse(requests[i].Body);
        ASSERT_TRUE(batch.is_array());
        EXPECT_LE(batch.size(), 2u);
        for (const auto& r : batch) delivered.push_back(r["seq"].get<int>());
    }
    EXPECT_EQ(delivered, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(requests[0].Head.find("X-Api-Key: " + options.ApiKey), std::string::npos);
    EXPECT_EQ(lines().size(), 3u) << "the file holds every record, delivered or not";

    // The key may travel in the request header, but must not reach the file or the log.
    for (const auto& line : lines()) EXPECT_EQ(line.find(options.ApiKey), std::string::npos);
    for (const auto& line : log()) EXPECT_EQ(line.find(options.ApiKey), std::string::npos);
}

TEST_F(RecordWriterTest, GivesUpABatchAfterItsLastAttempt) {
    testing::LoopbackHttpServer server({500, 500, 500, 500});
    RecordWriter::Options options;
    options.Endpoint = server.Url();
    options.MaxAttempts = 2;
    options.FirstBackoff = 10ms;
    RecordWriter writer(file(), options);
    writer.Enqueue(record(1));
    // Waiting between the records keeps them in separate batches. Queued together they could share
    // one, and two attempts would then make two requests instead of four. Idle here means given
    // up, not delivered.
    ASSERT_TRUE(writer.WaitIdle(5s));
    writer.Enqueue(record(2));
    ASSERT_TRUE(writer.WaitIdle(5s));
    EXPECT_EQ(server.Requests().size(), 4u) << "two attempts for each record";
    EXPECT_EQ(writer.DeliveredCount(), 0u);
}

TEST_F(RecordWriterTest, DropsTheOldestWhenFullWithoutBlockingTheCaller) {
    testing::LoopbackHttpServer server;
    // Held before the writer exists, so its very first delivery gets stuck.
    server.Hold(true);
    RecordWriter::Options options;
    options.Endpoint = server.Url();
    options.Capacity = 3;
    // Long enough that the held request does not time out while the queue fills up.
    options.RequestTimeout = 10s;
    RecordWriter writer(file(), options);
    writer.Enqueue(record(0));
    // Once record 0 is in the file the writer thread goes on to deliver it and waits for the
    // held answer without touching the queue, so everything else queues up.
    while (lines().empty()) std::this_thread::sleep_for(1ms);
    for (int i = 1; i <= 10; ++i) writer.Enqueue(record(i));
    // Ten records meet a capacity of three: 1 to 7 are pushed out and 8, 9 and 10 stay.
    EXPECT_EQ(writer.DroppedCount(), 7u);
    server.Hold(false);
    ASSERT_TRUE(writer.WaitIdle(5s));
    const auto written = lines();
    // A dropped record is missing from the file too, not just from the deliveries.
    EXPECT_EQ(written, (std::vector<std::string>{record(0), record(8), record(9), record(10)}));
    bool logged = false;
    for (const auto& line : log()) logged |= line.find("7 oldest records dropped") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace vellmoor::sdk
