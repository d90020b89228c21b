// Local reminders in the browser. The schedule is kept as on the desktop (a JSON file in the
// persistent folder, which the page copies to IndexedDB). Where the player has allowed the page's
// notifications, each reminder is also shown through the Notification API at its time while the
// page is open; otherwise it is logged as "[WebNotifications] ..." with its time and title.
// Cancelling clears the page's timers too.
#pragma once

#include "engine/notify/FileNotifications.h"

namespace engine {

class WebNotifications final : public INotifications {
public:
    explicit WebNotifications(const std::filesystem::path& dataFolder) : mFile(dataFolder) {}

    void RegisterChannel(const NotificationChannel& channel) override { mFile.RegisterChannel(channel); }
    int Schedule(Notification notification) override;
    void CancelAll() override;
    std::vector<Notification> Scheduled() const override { return mFile.Scheduled(); }
    std::optional<Notification> OpenedBy() const override { return mFile.OpenedBy(); }

private:
    FileNotifications mFile;
};

}  // namespace engine
