// The platform side of the reminders: the channel, scheduling, cancelling and the intent that
// opened the application.
#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <string>

namespace vellmoor::content {

class IPushNotifyCenter {
public:
    virtual ~IPushNotifyCenter() = default;
    /// Registers the channel and the foreground handler; complete(true) when done.
    virtual void Init(std::function<void(bool)> complete) = 0;
    /// Schedules one notification firing at fireTime (local).
    virtual void SendNotify(const std::string& title, const std::string& descr, const std::string& id,
                            engine::DateTime fireTime) = 0;
    virtual void CancelAllNotify() = 0;
    /// The intent data of the notification that opened the application, or "none".
    virtual std::string GetOpenedPushData() = 0;
    /// 20 test notifications, one a minute from a minute from now (a diagnostics aid).
    virtual void ScheduleTest() = 0;
};

}  // namespace vellmoor::content
