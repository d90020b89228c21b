// Local notifications kept in memory: for tests, and the state FileNotifications keeps on disk.
//
// Schedule numbers notifications 1, 2, 3, ... in the order they are scheduled. FireDue stands in
// for the device delivering the notifications whose time has come while the game is in the
// foreground: each is taken off the schedule and raised through OnReceivedInForegroundEvent.
#pragma once

#include "engine/notify/Notifications.h"

namespace engine {

class MemoryNotifications final : public INotifications {
public:
    /// Registers a channel, replacing one with the same id.
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(Notification notification) override;
    void CancelAll() override { mScheduled.clear(); }
    std::vector<Notification> Scheduled() const override { return mScheduled; }
    std::optional<Notification> OpenedBy() const override { return mOpenedBy; }

    const std::vector<NotificationChannel>& Channels() const { return mChannels; }
    /// The application was opened by the notification carrying intentData (empty: not by a
    /// notification). A scheduled notification with that intent lends its other fields.
    void SetOpenedBy(std::string_view intentData);
    /// Takes the notifications due at nowLocal off the schedule, in schedule order.
    std::vector<Notification> TakeDue(DateTime nowLocal);
    /// Delivers the due notifications to OnReceivedInForegroundEvent; returns how many.
    std::size_t FireDue(DateTime nowLocal);

    int NextId() const { return mNextId; }
    /// Restores saved state (used when loading a schedule file).
    void Restore(std::vector<NotificationChannel> channels, std::vector<Notification> scheduled, int nextId);

private:
    std::vector<NotificationChannel> mChannels;
    std::vector<Notification> mScheduled;
    std::optional<Notification> mOpenedBy;
    int mNextId = 1;
};

}  // namespace engine
