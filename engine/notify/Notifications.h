// Local notifications: channels, scheduled reminders, the intent that opened the application and
// the callback for one that arrives while the game is in the foreground.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel final {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
};

struct Notification final {
    int Id = 0;  // assigned by Schedule
    std::string ChannelId;
    std::string Title;
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Local time of day and date at which it fires.
    DateTime FireLocal;
    std::string IntentData;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules a notification and returns its id.
    virtual int Schedule(Notification notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<Notification> Scheduled() const = 0;
    /// The notification whose tap opened the application, if any.
    virtual std::optional<Notification> OpenedBy() const = 0;
    /// A notification that fired while the game is in the foreground.
    Event<const Notification&> OnReceivedInForegroundEvent;
};

}  // namespace engine
