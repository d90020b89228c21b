// Provides the World with the four local analytics clients, each recording its calls in
// analytics/<service>.jsonl of the data folder ("product", "metrics", "attribution",
// "app_events") and, when the service's endpoint is configured, delivering them there with the
// service's key as a header. The clients stay reachable as World services; Recorders lists
// their recorders by service name for the harness.
#pragma once

#include "sdk/analytics/CallRecorder.h"
#include "sdk/analytics/RecordWriter.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>

namespace engine {
class World;
}  // namespace engine

namespace vellmoor::sdk {

struct AnalyticsDelivery final {
    /// Where the service's records go; empty: file only.
    std::string Endpoint;
    /// Sent with every delivery, never recorded.
    std::string ApiKey;
};

class LocalAnalyticsClients final {
public:
    static constexpr std::array<const char*, 4> SERVICES = {"product", "metrics", "attribution", "app_events"};
    using Deliveries = std::array<AnalyticsDelivery, SERVICES.size()>;

    /// Provides IProductAnalyticsClient, IAppMetricsClient, IAttributionClient and
    /// IAppEventsClient; deviceId is what the attribution client reports as its device id;
    /// deliveries are in SERVICES order.
    static void Provide(engine::World& world, const std::filesystem::path& dataFolder, const std::string& deviceId,
                        const Deliveries& deliveries = {});
    /// The recorders of the clients provided to world, in SERVICES order (null where the World
    /// holds another kind of client).
    static std::array<CallRecorder*, 4> Recorders(engine::World& world);
};

}  // namespace vellmoor::sdk
