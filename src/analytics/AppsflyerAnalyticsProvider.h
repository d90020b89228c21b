// The attribution service's milestone provider: each milestone becomes an event of the
// service's own name, queued and sent every frame once the provider is initialised (at once in
// Init, which starts the service). Parameter values go out as text: numbers as their decimal
// text; an event whose parameter has no value, or one of another type, is not sent.
#pragma once

#include "src/analytics/MilestoneProvider.h"

#include <cstdint>
#include <deque>
#include <string>
#include <variant>

namespace vellmoor::analytics {

class AppsflyerAnalyticsProvider final : public MilestoneProvider {
public:
    struct AppsflyerEvent final {
        using Value = std::variant<std::monostate, std::int32_t, std::int64_t, double, std::string>;
        std::string eventName;
        std::string paramName;
        Value paramValue;
    };

    bool Inited() const { return mInited; }
    const std::deque<AppsflyerEvent>& QueueEvents() const { return mQueueEvents; }

    void Init() override;

    void Update() override;

    /// Sends one event to the service now.
    static void Send(const AppsflyerEvent& ev);

private:
    void onMilestone(Milestone milestone, int count) override;

    bool mInited = false;
    std::deque<AppsflyerEvent> mQueueEvents;
};

}  // namespace vellmoor::analytics
