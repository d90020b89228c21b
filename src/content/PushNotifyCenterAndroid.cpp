/*
 * Passes reminders to the engine's notification service. Init registers the channel and subscribes
 * to notifications received in the foreground, which are only logged; OnDestroy ends the
 * subscription. A reminder's id travels out with SendNotify as intent data and comes back through
 * GetOpenedPushData when that notification opened the application. Without a service, Init reports
 * failure and the other calls have no effect.
 */
#include "src/content/PushNotifyCenterAndroid.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/notify/Notifications.h"

#include <string>

namespace vellmoor {
namespace {

// Looked up again on each call, so no pointer to the service is stored; null means the World has
// none.
engine::INotifications* notifications() {
    auto& world = engine::World::Current();
    return world.HasService<engine::INotifications>() ? &world.Service<engine::INotifications>() : nullptr;
}

}  // namespace

void PushNotifyCenterAndroid::Init(std::function<void(bool)> complete) {
    engine::INotifications* service = notifications();
    if (service != nullptr) {
        service->RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, CHANNEL_IMPORTANCE});
        // Removing first keeps a repeated Init from subscribing twice and logging each
        // notification twice.
        service->OnReceivedInForegroundEvent.Remove(this, &PushNotifyCenterAndroid::onReceived);
        service->OnReceivedInForegroundEvent.Add(this, &PushNotifyCenterAndroid::onReceived);
    } else {
        engine::Log::Error("[PushNotifyCenterAndroid] no notification service");
    }
    // Runs before Init returns, with or without a service, so a caller waiting for the answer is
    // not left hanging.
    if (complete) complete(service != nullptr);
}

void PushNotifyCenterAndroid::OnDestroy() {
    // Without this the event would keep a handler on a destroyed component.
    if (engine::INotifications* service = notifications()) service->OnReceivedInForegroundEvent.RemoveAll(this);
}

void PushNotifyCenterAndroid::onReceived(const engine::Notification& n) {
    engine::Log::Info(
        "[PushNotifyCenterAndroid runtime]Notification received : {}\n\n Notification received: \n .Title: {}\n "
        ".Body: {}\n .Channel: {}",
        n.IntentData, n.Title, n.Body, n.ChannelId);
}

void PushNotifyCenterAndroid::SendNotify(const std::string& title, const std::string& descr, const std::string& id,
                                         engine::DateTime fireTime) {
    engine::INotifications* service = notifications();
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

void PushNotifyCenterAndroid::CancelAllNotify() {
    if (engine::INotifications* service = notifications()) service->CancelAll();
}

std::string PushNotifyCenterAndroid::GetOpenedPushData() {
    engine::INotifications* service = notifications();
    auto opened = service != nullptr ? service->OpenedBy() : std::nullopt;
    // "none" covers three cases: no service, not opened by a notification, and a notification with
    // an empty id.
    return opened && !opened->IntentData.empty() ? opened->IntentData : std::string("none");
}

void PushNotifyCenterAndroid::ScheduleTest() {
    const engine::DateTime now = GetWorld().Clock().LocalNow();
    for (int i = 0; i < 20; ++i) {
        const std::string text = "test_" + std::to_string(i);
        // The first of the 20 fires one minute from now and the last, with id "19", after 20
        // minutes.
        SendNotify(text, text, std::to_string(i), now.AddMinutes(i + 1));
    }
}

}  // namespace vellmoor
