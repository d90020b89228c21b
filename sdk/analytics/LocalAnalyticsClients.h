// Provides the World with the four local analytics clients, each recording its calls in
// analytics/<service>.jsonl of the data folder ("product", "metrics", "attribution",
// "app_events") and, when an endpoint is configured, delivering them to
// <endpoint>/<service>. The clients stay reachable as World services; Recorders lists their
// recorders by service name for the harness.
#pragma once

#include "sdk/analytics/CallRecorder.h"
#include "sdk/analytics/RecordWriter.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>

namespace engine {
class World;
}

namespace vellmoor::sdk {

struct AnalyticsDelivery final {
    /// Base address of the collector; empty: file only.
    std::string Endpoint;
    /// Sent with every delivery, never recorded.
    std::string ApiKey;
};

class LocalAnalyticsClients final {
public:
    static constexpr std::array<const char*, 4> SERVICES = {"product", "metrics", "attribution", "app_events"};

    /// Provides IProductAnalyticsClient, IAppMetricsClient, IAttributionClient and
    /// IAppEventsClient; deviceId is what the attribution client reports as its device id.
    static void Provide(engine::World& world, const std::filesystem::path& dataFolder, const std::string& deviceId,
                        const AnalyticsDelivery& delivery = {});
    /// The recorders of the clients provided to world, in SERVICES order (null where the World
    /// holds another kind of client).
    static std::array<CallRecorder*, 4> Recorders(engine::World& world);
};

}  // namespace vellmoor::sdk
