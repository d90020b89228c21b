/*
 * Turns milestones into app events, holds them in a queue while the service starts and sends them
 * from Update. Init asks FBSDKInitializer for the start, and its callback sets either mInited,
 * which opens the queue, or mStartFailed, which closes it for good. onMilestone picks the event's
 * name and values, add applies the queue's limits, and send translates an event into the client's
 * call.
 */
#include "src/analytics/FacebookAnalyticsProvider.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "sdk/analytics/IAppEventsClient.h"
#include "src/analytics/FBSDKInitializer.h"

#include <optional>

namespace vellmoor::analytics {

void FacebookAnalyticsProvider::Init() {
    // The callback holds the token weakly, so it neither keeps the provider alive nor touches it
    // once gone.
    std::weak_ptr<FacebookAnalyticsProvider*> self = mSelf;
    FBSDKInitializer::InitFBSDK([self](bool success) {
        auto alive = self.lock();
        // The lock fails when the provider has been destroyed; a null inside the token means
        // OnDestroy has run although the object still exists.
        if (!alive || *alive == nullptr) return;
        FacebookAnalyticsProvider& provider = **alive;
        provider.mInited = success;
        if (!success) {
            provider.mStartFailed = true;
            if (!provider.mQueueEvents.empty()) {
                engine::Log::Warning("[facebookAnalytics] service did not start; {} milestones dropped",
                                     provider.mQueueEvents.size());
            }
            provider.mQueueEvents.clear();
        }
    });
}

void FacebookAnalyticsProvider::OnDestroy() { *mSelf = nullptr; }

void FacebookAnalyticsProvider::add(FacebookEvent ev) {
    // With 256 events waiting, the front one is popped before the new one is pushed, so the size
    // stays at 256. After a failed start the new event is not queued at all.
    if (mStartFailed || mQueueEvents.size() >= MAX_QUEUED_EVENTS) {
        if (!mDropReported) {
            mDropReported = true;
            engine::Log::Warning("[facebookAnalytics] service not ready; milestone {} dropped", ev.eventName);
        }
        if (mStartFailed) return;
        mQueueEvents.pop_front();
    }
    mQueueEvents.push_back(std::move(ev));
}

void FacebookAnalyticsProvider::Update() {
    // Events stay queued until the start succeeds; the first Update after that sends the whole
    // backlog in one frame.
    if (!mInited) return;
    while (!mQueueEvents.empty()) {
        FacebookEvent ev = std::move(mQueueEvents.front());
        mQueueEvents.pop_front();
        send(ev);
    }
}

void FacebookAnalyticsProvider::send(const FacebookEvent& ev) const {
    engine::World& world = GetWorld();
    // The event has already left the queue, so without the service it is discarded, not retried.
    if (!world.HasService<sdk::IAppEventsClient>()) return;
    sdk::Properties params;
    if (!ev.paramName.empty()) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Both integer widths go out as 64-bit, while doubles and strings pass unchanged.
                // An empty variant adds no parameter even if a name is set.
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                    params.emplace_back(ev.paramName, static_cast<std::int64_t>(v));
                } else if constexpr (!std::is_same_v<T, std::monostate>) {
                    params.emplace_back(ev.paramName, v);
                }
            },
            ev.paramValue);
    }
    // Zero or less means that no sum is passed, which is how AdsView, with its 0.0f, reports a
    // count alone.
    const std::optional<float> valueToSum = ev.valueToSum > 0.0f ? std::optional<float>(ev.valueToSum) : std::nullopt;
    world.Service<sdk::IAppEventsClient>().LogAppEvent(ev.eventName, valueToSum, params);
    engine::Log::Info("[facebookAnalytics::EventLogged] eventName: {}; paramName: {}; valueToSum:{}", ev.eventName,
                      ev.paramName, ev.valueToSum);
}

void FacebookAnalyticsProvider::onMilestone(Milestone milestone, int count) {
    switch (milestone) {
        case Milestone::AdsViewsCount1: add({"custom_ads_views_count_1", {}, {}, 1.0f}); return;
        case Milestone::AdsViewsCount5: add({"custom_ads_views_count_5", {}, {}, 1.0f}); return;
        case Milestone::AdsViewsCount10: add({"custom_ads_views_count_10", {}, {}, 1.0f}); return;
        case Milestone::AdsViewsCount20: add({"custom_ads_views_count_20", {}, {}, 1.0f}); return;
        case Milestone::AdsViewsCount30: add({"custom_ads_views_count_30", {}, {}, 1.0f}); return;
        case Milestone::AdsViewsCount50: add({"custom_ads_views_count_50", {}, {}, 1.0f}); return;
        case Milestone::AdsViewsCount100: add({"custom_ads_views_count_100", {}, {}, 1.0f}); return;
        case Milestone::AdsView: add({commonName(milestone), "count", std::int32_t{count}, 0.0f}); return;
        // Other milestones go out under their common name, with no parameter and a sum of 1.
        default: add({commonName(milestone), {}, {}, 1.0f}); return;
    }
}

}  // namespace vellmoor::analytics
