/*
 * Records product-analytics calls; Initialize also fixes the session id, which the other calls
 * neither need nor change.
 */
#include "sdk/analytics/LocalProductAnalyticsClient.h"

#include "engine/core/World.h"

namespace vellmoor::sdk {

void LocalProductAnalyticsClient::SetLogging(bool enabled) { mRecorder.Record("SetLogging", {{"enabled", enabled}}); }

void LocalProductAnalyticsClient::Initialize(std::string_view apiKey, std::string_view userId) {
    const engine::World* world = engine::World::CurrentOrNull();
    // Seconds become whole milliseconds, with any remaining fraction cut off: 1700000000.25 gives
    // 1700000000250. Without a current World the id is 0, which still differs from the -1 held
    // before Initialize. A second Initialize takes a new id.
    mSessionId = world != nullptr ? static_cast<std::int64_t>(world->Clock().UtcNow().ToUnixSeconds() * 1000.0) : 0;
    mInitialized = true;
    mRecorder.Record("Initialize", {{"has_api_key", !apiKey.empty()}, {"user_id", userId}, {"session_id", mSessionId}});
}

void LocalProductAnalyticsClient::LogEvent(std::string_view name, const Properties& properties) {
    mRecorder.Record("LogEvent", {{"name", name}, {"properties", &properties}});
}

void LocalProductAnalyticsClient::SetUserProperties(const Properties& properties) {
    mRecorder.Record("SetUserProperties", {{"properties", &properties}});
}

void LocalProductAnalyticsClient::AddUserProperty(std::string_view name, std::int64_t by) {
    mRecorder.Record("AddUserProperty", {{"name", name}, {"by", by}});
}

void LocalProductAnalyticsClient::SetOnceUserProperty(std::string_view name, std::string_view value) {
    mRecorder.Record("SetOnceUserProperty", {{"name", name}, {"value", value}});
}

void LocalProductAnalyticsClient::LogRevenue(std::string_view productId, int quantity, double price) {
    // The quantity is widened to match the variant's integer alternative.
    mRecorder.Record("LogRevenue", {{"product_id", productId}, {"quantity", std::int64_t{quantity}}, {"price", price}});
}

}  // namespace vellmoor::sdk
