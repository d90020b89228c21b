/*
 * Passes reminders to the current World's notification service, looked up afresh on each call
 * because it may be absent. Init registers the channel that SendNotify names, so it belongs before
 * any sending, and subscribes the log handler that OnDestroy takes off. The id given to SendNotify
 * travels as intent data, which GetOpenedPushData reads back from the notification that opened the
 * game.
 */
#include "src/content/DesktopReminderCenter.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/notify/Notifications.h"

#include <string>

namespace vellmoor::content {
namespace {

engine::INotifications* notifications() {
    auto& world = engine::World::Current();
    return world.HasService<engine::INotifications>() ? &world.Service<engine::INotifications>() : nullptr;
}

}  // namespace

void DesktopReminderCenter::Init(std::function<void(bool)> complete) {
    engine::INotifications* service = notifications();
    if (service != nullptr) {
        service->RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, CHANNEL_IMPORTANCE});
        // Removing first keeps a repeated Init from subscribing the handler twice and logging each
        // arrival two times.
        service->OnReceivedInForegroundEvent.Remove(this, &DesktopReminderCenter::onReceived);
        service->OnReceivedInForegroundEvent.Add(this, &DesktopReminderCenter::onReceived);
    } else {
        // The tags of its log lines are the ones the device logs are searched for.
        engine::Log::Error("[PushNotifyCenterAndroid] no notification service");
    }
    // The callback runs before Init returns; an empty one is skipped, since calling it would
    // throw.
    if (complete) complete(service != nullptr);
}

void DesktopReminderCenter::OnDestroy() {
    // The subscription refers to this object, so it must not outlive it.
    if (engine::INotifications* service = notifications()) service->OnReceivedInForegroundEvent.RemoveAll(this);
}

void DesktopReminderCenter::onReceived(const engine::Notification& n) {
    engine::Log::Info(
        "[PushNotifyCenterAndroid runtime]Notification received : {}\n\n Notification received: \n .Title: {}\n "
        ".Body: {}\n .Channel: {}",
        n.IntentData, n.Title, n.Body, n.ChannelId);
}

void DesktopReminderCenter::SendNotify(const std::string& title, const std::string& descr, const std::string& id,
                                         engine::DateTime fireTime) {
    engine::INotifications* service = notifications();
    // Without a service the reminder is dropped with no log line.
    if (service == nullptr) return;
    engine::Notification n;
    n.ChannelId = CHANNEL_ID;
    n.Title = title;
    n.Body = descr;
    n.SmallIcon = SMALL_ICON;
    n.LargeIcon = LARGE_ICON;
    n.FireLocal = fireTime;
    n.IntentData = id;
    service->Schedule(std::move(n));
}

void DesktopReminderCenter::CancelAllNotify() {
    if (engine::INotifications* service = notifications()) service->CancelAll();
}

std::string DesktopReminderCenter::GetOpenedPushData() {
    engine::INotifications* service = notifications();
    auto opened = service != nullptr ? service->OpenedBy() : std::nullopt;
    // "none" covers three cases: no service, no opening notification, and one with empty intent
    // data.
    return opened && !opened->IntentData.empty() ? opened->IntentData : std::string("none");
}

void DesktopReminderCenter::ScheduleTest() {
    const engine::DateTime now = GetWorld().Clock().LocalNow();
    for (int i = 0; i < 20; ++i) {
        const std::string text = "test_" + std::to_string(i);
        // The first, with id "0", is due one minute from now and the last, with id "19", after
        // twenty.
        SendNotify(text, text, std::to_string(i), now.AddMinutes(i + 1));
    }
}

}  // namespace vellmoor::content
