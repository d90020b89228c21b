// Local notifications on the desktop: the channels and the schedule live in notifications.json
// in the data folder, rewritten whole and atomically after every change (a change that leaves the
// text as the file holds it writes nothing), so another program (or the next run) can read what
// is pending. Nothing pops up on a desktop: a notification due while
// the game runs is delivered through FireDue to OnReceivedInForegroundEvent.
//
// A file that cannot be read is kept aside as "notifications.json.corrupt" and the schedule starts
// empty; a write the disk refuses (a read-only or full folder) is logged once, not again until a
// write has worked, and the state stays in memory for the next write.
#pragma once

#include "engine/notify/MemoryNotifications.h"

#include <filesystem>
#include <string>

namespace engine {

class FileNotifications final : public INotifications {
public:
    static constexpr const char* FILE_NAME = "notifications.json";
    static constexpr int FORMAT_VERSION = 1;

    explicit FileNotifications(const std::filesystem::path& dataFolder);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(Notification notification) override;
    void CancelAll() override;
    std::vector<Notification> Scheduled() const override { return mState.Scheduled(); }
    std::optional<Notification> OpenedBy() const override { return mState.OpenedBy(); }

    const std::vector<NotificationChannel>& Channels() const { return mState.Channels(); }
    /// The intent data the application was opened with (from the command line).
    void SetOpenedBy(std::string_view intentData) { mState.SetOpenedBy(intentData); }
    /// Delivers the notifications due at nowLocal while the game is in the foreground.
    std::size_t FireDue(DateTime nowLocal);
    /// Whether the last write reached the disk.
    bool IsSaved() const { return mSaved; }

private:
    void load();
    void save();

    std::filesystem::path mFile;
    MemoryNotifications mState;
    bool mSaved = true;
    // The text the file holds, as last read or written.
    std::string mWritten;
};

}  // namespace engine
