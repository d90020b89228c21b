/*
 * Creates the four local clients, each with its own record writer, and registers them as World
 * services under their interfaces. The same positions in SERVICES, Deliveries and the array from
 * Recorders refer to the same service, so a change of order must be made in all of them together.
 */
#include "sdk/analytics/LocalAnalyticsClients.h"

#include "engine/core/World.h"
#include "sdk/analytics/LocalAppEventsClient.h"
#include "sdk/analytics/LocalAppMetricsClient.h"
#include "sdk/analytics/LocalAttributionClient.h"
#include "sdk/analytics/LocalProductAnalyticsClient.h"

namespace vellmoor::sdk {
namespace {

// The file for "product" is analytics/product.jsonl under the data folder. Without an endpoint the
// options keep their defaults and the key is not passed on.
std::unique_ptr<RecordWriter> writerFor(const std::filesystem::path& dataFolder, const char* service,
                                        const AnalyticsDelivery& delivery) {
    RecordWriter::Options options;
    if (!delivery.Endpoint.empty()) {
        options.Endpoint = delivery.Endpoint;
        options.ApiKey = delivery.ApiKey;
    }
    return std::make_unique<RecordWriter>(dataFolder / "analytics" / (std::string(service) + ".jsonl"), options);
}

// Checks for the service before fetching it, then casts to the local class, as another
// implementation has no recorder to offer. The pointer refers into the client and is valid only
// while that client lives.
template <class Interface, class Local>
CallRecorder* recorderOf(engine::World& world) {
    if (!world.HasService<Interface>()) return nullptr;
    auto* local = dynamic_cast<Local*>(&world.Service<Interface>());
    return local != nullptr ? &local->Recorder() : nullptr;
}

}  // namespace

void LocalAnalyticsClients::Provide(engine::World& world, const std::filesystem::path& dataFolder,
                                    const std::string& deviceId, const Deliveries& deliveries) {
    world.ProvideService<IProductAnalyticsClient>(
        std::make_unique<LocalProductAnalyticsClient>(writerFor(dataFolder, SERVICES[0], deliveries[0])));
    world.ProvideService<IAppMetricsClient>(
        std::make_unique<LocalAppMetricsClient>(writerFor(dataFolder, SERVICES[1], deliveries[1])));
    world.ProvideService<IAttributionClient>(
        std::make_unique<LocalAttributionClient>(deviceId, writerFor(dataFolder, SERVICES[2], deliveries[2])));
    world.ProvideService<IAppEventsClient>(
        std::make_unique<LocalAppEventsClient>(writerFor(dataFolder, SERVICES[3], deliveries[3])));
}

std::array<CallRecorder*, 4> LocalAnalyticsClients::Recorders(engine::World& world) {
    return {recorderOf<IProductAnalyticsClient, LocalProductAnalyticsClient>(world),
            recorderOf<IAppMetricsClient, LocalAppMetricsClient>(world),
            recorderOf<IAttributionClient, LocalAttributionClient>(world),
            recorderOf<IAppEventsClient, LocalAppEventsClient>(world)};
}

}  // namespace vellmoor::sdk
