/*
 * Takes the four local analytics clients through a short session and checks both places their
 * calls end up: one file of JSON lines per service, and HTTP posts to a loopback server. The
 * clients are provided to a world, fetched by interface and called. Leaving the inner scope
 * destroys the world, and with it the writers finish their work, so files and requests are read
 * only after that. The key handed to the clients must appear in no file and no request body.
 */
#include "sdk/analytics/LocalAnalyticsClients.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "sdk/analytics/IAppEventsClient.h"
#include "sdk/analytics/IAppMetricsClient.h"
#include "sdk/analytics/IAttributionClient.h"
#include "sdk/analytics/IProductAnalyticsClient.h"
#include "tests/sdk/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace vellmoor::sdk {
namespace {

// Used both as the clients' own key and as a delivery key, so one search covers both.
constexpr const char* KEY = "f00dfeedf00dfeedf00dfeedf00dfeed";

// Ordered JSON keeps the members as written, which lets tests compare dumped text exactly. A
// missing file gives an empty list; a malformed line throws and fails the test.
std::vector<nlohmann::ordered_json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

TEST(LocalAnalyticsClients, RecordEveryCallAsOneJsonLinePerServiceFileWithoutKeys) {
    // The random suffix keeps runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("vellmoor_clients_" + std::to_string(std::random_device{}()));
    // Declared outside the inner scope because the writers still post to it while the world is
    // being destroyed.
    testing::LoopbackHttpServer server;
    {
        // A fixed clock makes the session id predictable: 1766500000 seconds become 1766500000000
        // milliseconds in the first record.
        engine::World world(std::make_unique<engine::ManualClock>(engine::DateTime::FromUnixSeconds(1'766'500'000)));
        // Url() already ends in /collect, so the product records arrive at /collect/product.
        const LocalAnalyticsClients::Deliveries deliveries = {
            AnalyticsDelivery{server.Url() + "/product", KEY}, AnalyticsDelivery{server.Url() + "/metrics", KEY},
            AnalyticsDelivery{server.Url() + "/attribution", KEY}, AnalyticsDelivery{server.Url() + "/app_events", ""}};
        LocalAnalyticsClients::Provide(world, dir, "dev-1", deliveries);
        auto& product = world.Service<IProductAnalyticsClient>();
        product.Initialize(KEY, "user-1");
        product.LogEvent("level_start", {{"level", std::int64_t{3}}, {"mode", std::string("bomb")}});
        auto& metrics = world.Service<IAppMetricsClient>();
        metrics.Activate({KEY, 10, false, false, true, false, true});
        metrics.ReportRevenue(1.5, "usd");
        auto& attribution = world.Service<IAttributionClient>();
        attribution.InitSDK(KEY, "app.id", {});
        attribution.SendEvent("day_1_session", {});
        auto& appEvents = world.Service<IAppEventsClient>();
        appEvents.LogAppEvent("custom_ad_view", std::nullopt, {{"count", std::int64_t{3}}});
        const auto recorders = LocalAnalyticsClients::Recorders(world);
        for (CallRecorder* r : recorders) EXPECT_NE(r, nullptr);
    }  // a clean quit flushes every writer

    const auto product = readLines(dir / "analytics" / "product.jsonl");
    ASSERT_EQ(product.size(), 2u);
    // The sequence starts at 1, and the key is reduced to a flag saying that there was one.
    EXPECT_EQ(product[0].dump(), R"({"seq":1,"call":"Initialize","has_api_key":true,"user_id":"user-1","session_id":1766500000000})");
    EXPECT_EQ(product[1]["properties"].dump(), R"({"level":3,"mode":"bomb"})");
    EXPECT_EQ(readLines(dir / "analytics" / "metrics.jsonl").size(), 2u);
    EXPECT_EQ(readLines(dir / "analytics" / "attribution.jsonl").back()["name"], "day_1_session");
    EXPECT_EQ(readLines(dir / "analytics" / "app_events.jsonl").back()["parameters"].dump(), R"({"count":3})");
    // Walks everything below the folder, so a key written to some other file would be found as
    // well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find(KEY), std::string::npos) << entry.path();
    }
    std::set<std::string> paths;  // how records are batched depends on the writer threads' timing
    for (const auto& r : server.Requests()) {
        // Keeps the method and path: "POST /collect/product HTTP/1.1" becomes "POST
        // /collect/product".
        paths.insert(r.Head.substr(0, r.Head.find(" HTTP/")));
        EXPECT_EQ(r.Body.find(KEY), std::string::npos) << "the key travels in a header only";
    }
    EXPECT_EQ(paths, (std::set<std::string>{"POST /collect/app_events", "POST /collect/attribution",
                                               "POST /collect/metrics", "POST /collect/product"}));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vellmoor::sdk
