/*
 * Translates milestones into named events and passes them to the attribution client. onMilestone
 * only appends to the provider's own queue, and Update drains it through Send once Init has run.
 * Milestones that arrive before Init therefore wait in order. Send itself is static and does not
 * look at the queue or the initialised flag.
 */
#include "src/analytics/AppsflyerAnalyticsProvider.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "sdk/analytics/IAttributionClient.h"
#include "src/analytics/AppsflyerController.h"

#include <map>
#include <optional>

namespace vellmoor::analytics {
namespace {

// Gives the int 3 as "3" and the double 0.5 as "0.5". An unset value gives nullopt, which is
// distinct from an empty string: Send drops the first and forwards the second.
std::optional<std::string> textOf(const AppsflyerAnalyticsProvider::AppsflyerEvent::Value& value) {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return fmt::format("{}", v);
            } else {
                return std::nullopt;
            }
        },
        value);
}

}  // namespace

void AppsflyerAnalyticsProvider::Init() {
    // StartSDK ignores repeated calls, so it does not matter whether this provider or
    // AppsflyerController gets there first.
    AppsflyerController::StartSDK();
    mInited = true;
}

void AppsflyerAnalyticsProvider::Update() {
    if (!mInited) return;
    while (!mQueueEvents.empty()) {
        AppsflyerEvent ev = std::move(mQueueEvents.front());
        mQueueEvents.pop_front();
        Send(ev);
    }
}

void AppsflyerAnalyticsProvider::Send(const AppsflyerEvent& ev) {
    engine::World& world = engine::World::Current();
    // Without a client the event is lost, since Update has already removed it from the queue.
    if (!world.HasService<sdk::IAttributionClient>()) return;
    auto& client = world.Service<sdk::IAttributionClient>();
    // An empty parameter name marks an event without parameters; paramValue is then ignored.
    if (ev.paramName.empty()) {
        client.SendEvent(ev.eventName, {});
        engine::Log::Info("[AppsflyerAnalytics::EventLogged] eventName: {}", ev.eventName);
        return;
    }
    const std::optional<std::string> value = textOf(ev.paramValue);
    if (!value) return;
    client.SendEvent(ev.eventName, {{ev.paramName, *value}});
    engine::Log::Info("[AppsflyerAnalytics::EventLogged] eventName: {}; paramName: {}; paramValue:{}", ev.eventName,
                      ev.paramName, *value);
}

// The view-count milestones have names of their own here, and the rest take theirs from
// commonName. Only AdsView uses count: a count of 12 is queued as an integer and leaves Send as
// the text "12".
void AppsflyerAnalyticsProvider::onMilestone(Milestone milestone, int count) {
    switch (milestone) {
        case Milestone::AdsViewsCount1: mQueueEvents.push_back({"ad_performed_inter_1", {}, {}}); return;
        case Milestone::AdsViewsCount5: mQueueEvents.push_back({"ad_performed_inter_5", {}, {}}); return;
        case Milestone::AdsViewsCount10: mQueueEvents.push_back({"ad_performed_inter_10", {}, {}}); return;
        case Milestone::AdsViewsCount20: mQueueEvents.push_back({"ad_performed_inter_20", {}, {}}); return;
        case Milestone::AdsViewsCount30: mQueueEvents.push_back({"ad_performed_inter_30", {}, {}}); return;
        case Milestone::AdsViewsCount50: mQueueEvents.push_back({"ad_performed_inter_50", {}, {}}); return;
        case Milestone::AdsViewsCount100: mQueueEvents.push_back({"ad_performed_inter_100", {}, {}}); return;
        case Milestone::AdsView: mQueueEvents.push_back({commonName(milestone), "count", std::int32_t{count}}); return;
        default: mQueueEvents.push_back({commonName(milestone), {}, {}}); return;
    }
}

}  // namespace vellmoor::analytics
