// The reminders' platform side over the device's local notifications (engine::INotifications):
// one high-importance channel, both icons on every notification, and a log line for one that
// arrives while the game is in the foreground. Without the notification service Init reports
// failure, and the reminders stay off for the run.
#pragma once

#include "engine/core/Component.h"
#include "src/content/IPushNotifyCenter.h"

namespace engine {
struct Notification;
}

namespace vellmoor::content {

class DesktopReminderCenter final : public engine::Component, public IPushNotifyCenter {
public:
    static constexpr const char* CHANNEL_ID = "vellmoor_channel_0";
    static constexpr const char* CHANNEL_NAME = "Vellmoor Channel 0";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr int CHANNEL_IMPORTANCE = 4;
    static constexpr const char* SMALL_ICON = "icon_1";
    static constexpr const char* LARGE_ICON = "icon_0";

    void Init(std::function<void(bool)> complete) override;
    void SendNotify(const std::string& title, const std::string& descr, const std::string& id,
                    engine::DateTime fireTime) override;
    void CancelAllNotify() override;
    std::string GetOpenedPushData() override;
    void ScheduleTest() override;
    void OnDestroy() override;

private:
    void onReceived(const engine::Notification& notification);
};

}  // namespace vellmoor::content
