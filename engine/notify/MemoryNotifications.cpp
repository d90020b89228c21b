/*
 * Holds channels, the schedule and the opening notification in plain vectors and an optional.
 * Schedule appends under the next id, TakeDue removes what is due, and Restore replaces channels
 * and schedule with saved ones.
 */
#include "engine/notify/MemoryNotifications.h"

#include <algorithm>

namespace engine {

void MemoryNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(mChannels.begin(), mChannels.end(), [&](const auto& c) { return c.Id == channel.Id; });
    if (it != mChannels.end()) {
        *it = channel;
    } else {
        mChannels.push_back(channel);
    }
}

int MemoryNotifications::Schedule(Notification notification) {
    // Overwrites whatever id the caller set.
    notification.Id = mNextId++;
    mScheduled.push_back(std::move(notification));
    return mScheduled.back().Id;
}

void MemoryNotifications::SetOpenedBy(std::string_view intentData) {
    if (intentData.empty()) {
        mOpenedBy.reset();
        return;
    }
    // The first match is copied, so mOpenedBy survives the entry being fired or cancelled.
    auto it = std::find_if(mScheduled.begin(), mScheduled.end(),
                           [&](const Notification& n) { return n.IntentData == intentData; });
    if (it != mScheduled.end()) {
        mOpenedBy = *it;
    } else {
        Notification opened;
        opened.IntentData = std::string(intentData);
        mOpenedBy = opened;
    }
}

std::vector<Notification> MemoryNotifications::TakeDue(DateTime nowLocal) {
    std::vector<Notification> due;
    std::erase_if(mScheduled, [&](const Notification& n) {
        // A time equal to now is due: at tick 100, an entry for 100 is taken and one for 101
        // stays.
        if (n.FireLocal.Ticks() > nowLocal.Ticks()) return false;
        due.push_back(n);
        return true;
    });
    return due;
}

std::size_t MemoryNotifications::FireDue(DateTime nowLocal) {
    const auto due = TakeDue(nowLocal);
    // The entries have already left mScheduled, so a listener that schedules again does not
    // disturb this loop.
    for (const Notification& notification : due) OnReceivedInForegroundEvent.Invoke(notification);
    return due.size();
}

void MemoryNotifications::Restore(std::vector<NotificationChannel> channels, std::vector<Notification> scheduled,
                                  int nextId) {
    mChannels = std::move(channels);
    mScheduled = std::move(scheduled);
    mNextId = nextId;
    // Keeps new ids clear of restored ones: a saved nextId of 3 with an entry numbered 7 becomes
    // 8, while 10 stays 10.
    for (const Notification& n : mScheduled) mNextId = std::max(mNextId, n.Id + 1);
}

}  // namespace engine
