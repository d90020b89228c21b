// The app-events service's milestone provider: each milestone becomes an event of the service's
// own name with a value to sum (1, none for the ad-view count), queued and sent every frame once
// the service has reported a successful start (Init asks FBSDKInitializer for it).
//
// The queue is bounded: while the start is pending at most MAX_QUEUED_EVENTS wait (the oldest
// is dropped beyond that), and after a failed start nothing can ever be sent, so the queue is
// emptied and later milestones are dropped; both are logged once.
#pragma once

#include "src/analytics/MilestoneProvider.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <variant>

namespace vellmoor::analytics {

class FacebookAnalyticsProvider final : public MilestoneProvider {
public:
    static constexpr std::size_t MAX_QUEUED_EVENTS = 256;

    struct FacebookEvent final {
        using Value = std::variant<std::monostate, std::int32_t, std::int64_t, double, std::string>;
        std::string eventName;
        std::string paramName;
        Value paramValue;
        float valueToSum = 1.0f;
    };

    bool Inited() const { return mInited; }
    bool StartFailed() const { return mStartFailed; }
    const std::deque<FacebookEvent>& QueueEvents() const { return mQueueEvents; }

    void Init() override;

    void Update() override;
    void OnDestroy() override;

private:
    void onMilestone(Milestone milestone, int count) override;
    void add(FacebookEvent ev);
    void send(const FacebookEvent& ev) const;

    bool mInited = false;
    bool mStartFailed = false;
    bool mDropReported = false;
    std::deque<FacebookEvent> mQueueEvents;
    // The start callback may come after this provider is gone; it checks this token first.
    std::shared_ptr<FacebookAnalyticsProvider*> mSelf = std::make_shared<FacebookAnalyticsProvider*>(this);
};

}  // namespace vellmoor::analytics
