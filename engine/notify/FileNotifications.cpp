/*
 * Keeps a MemoryNotifications state in step with a JSON file. The constructor loads the file into
 * mState; after that each change goes to mState first and then through save, which turns the whole
 * state into text and compares it with mWritten before writing. mSaved remembers whether the last
 * write worked, which decides both what is logged and whether an unchanged text may be skipped.
 */
#include "engine/notify/FileNotifications.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/FolderResources.h"
#include "engine/io/JsonRecord.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

nlohmann::json toJson(const NotificationChannel& c) {
    return {{"id", c.Id}, {"name", c.Name}, {"description", c.Description}, {"importance", c.Importance}};
}

// The keys must match those notificationOf reads. The fire time is stored as a string of ticks,
// which DateTime::ParseTicks turns back.
nlohmann::json toJson(const Notification& n) {
    return {{"id", n.Id},
            {"channelId", n.ChannelId},
            {"title", n.Title},
            {"body", n.Body},
            {"smallIcon", n.SmallIcon},
            {"largeIcon", n.LargeIcon},
            {"fireLocal", n.FireLocal.ToTicksString()},
            {"intentData", n.IntentData}};
}

NotificationChannel channelOf(const nlohmann::json& j) {
    NotificationChannel c;
    ReadField(j, "id", c.Id);
    ReadField(j, "name", c.Name);
    ReadField(j, "description", c.Description);
    ReadField(j, "importance", c.Importance);
    return c;
}

// Gives nothing when the fire time does not parse or the id is not positive, since Schedule
// numbers from 1; load then skips that entry and keeps the others.
std::optional<Notification> notificationOf(const nlohmann::json& j) {
    Notification n;
    std::string fireLocal;
    ReadField(j, "id", n.Id);
    ReadField(j, "channelId", n.ChannelId);
    ReadField(j, "title", n.Title);
    ReadField(j, "body", n.Body);
    ReadField(j, "smallIcon", n.SmallIcon);
    ReadField(j, "largeIcon", n.LargeIcon);
    ReadField(j, "intentData", n.IntentData);
    ReadField(j, "fireLocal", fireLocal);
    const auto ticks = DateTime::ParseTicks(fireLocal);
    if (!ticks || n.Id <= 0) return std::nullopt;
    n.FireLocal = *ticks;
    return n;
}

}  // namespace

FileNotifications::FileNotifications(const std::filesystem::path& dataFolder) : mFile(dataFolder / FILE_NAME) {
    load();
}

void FileNotifications::load() {
    std::error_code ec;
    // No file is the normal state of a first run: the schedule stays empty and nothing is logged.
    if (!std::filesystem::exists(mFile, ec)) return;
    std::string error;
    const auto bytes = FolderResources::ReadFile(mFile, error);
    const auto parsed =
        bytes ? ParseBoundedJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                 mFile.string())
              : std::nullopt;
    // A failed read or parse becomes a JSON null, so it fails the same check as a file of the
    // wrong shape.
    const nlohmann::json json = parsed.value_or(nlohmann::json());
    if (!json.is_object() || !json.contains("scheduled") || !json["scheduled"].is_array()) {
        const auto aside = std::filesystem::path(mFile.string() + ".corrupt");
        // Moved away so that the next save does not overwrite it. The error code overload keeps a
        // failed rename from throwing out of the constructor.
        std::filesystem::rename(mFile, aside, ec);
        Log::Error("[Notifications] Cannot read {} ({}); kept as {}, starting with no schedule", mFile.string(),
                   bytes ? "not a schedule" : error, aside.string());
        return;
    }
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    // Channels are optional, unlike "scheduled": without them the schedule still loads.
    if (const auto it = json.find("channels"); it != json.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (c.is_object()) channels.push_back(channelOf(c));
        }
    }
    for (const auto& n : json["scheduled"]) {
        auto notification = n.is_object() ? notificationOf(n) : std::nullopt;
        if (notification) {
            scheduled.push_back(std::move(*notification));
        } else {
            Log::Warning("[Notifications] Skipping an unreadable entry of {}", mFile.string());
        }
    }
    int nextId = 1;
    ReadField(json, "nextId", nextId);
    mState.Restore(std::move(channels), std::move(scheduled), nextId);
    // Kept byte for byte, so a file with the same content but other spacing counts as different
    // and is rewritten by the next save.
    mWritten.assign(bytes->begin(), bytes->end());
}

void FileNotifications::save() {
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& c : mState.Channels()) channels.push_back(toJson(c));
    nlohmann::json scheduled = nlohmann::json::array();
    for (const auto& n : mState.Scheduled()) scheduled.push_back(toJson(n));
    const nlohmann::json json = {{"version", FORMAT_VERSION},
                                 {"nextId", mState.NextId()},
                                 {"channels", std::move(channels)},
                                 {"scheduled", std::move(scheduled)}};
    std::string text = json.dump(2) + "\n";
    // What the file already holds is not written (and synced) again: a start registers its
    // channel and clears the schedule, which mostly leaves the file as it was.
    if (mSaved && text == mWritten) return;
    std::string error;
    const bool saved = AtomicFile::Write(mFile, text, error);
    // One line when writing stops working, not one per change while it stays so.
    if (!saved && mSaved) {
        Log::Error("[Notifications] {}; kept in memory, and every change tries again", error);
    }
    if (saved && !mSaved) Log::Info("[Notifications] Writing {} works again", mFile.string());
    mSaved = saved;
    // Updated only after a successful write; after a failed one mSaved is false, so the next save
    // writes even if the text equals mWritten.
    if (saved) mWritten = std::move(text);
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
    mState.RegisterChannel(channel);
    save();
}

// The file records the next id along with the entry, so numbering continues in the next run
// instead of reusing ids.
int FileNotifications::Schedule(Notification notification) {
    const int id = mState.Schedule(std::move(notification));
    save();
    return id;
}

void FileNotifications::CancelAll() {
    mState.CancelAll();
    save();
}

std::size_t FileNotifications::FireDue(DateTime nowLocal) {
    // TakeDue is used instead of mState.FireDue, which would raise the event of mState, where this
    // object's listeners are not registered.
    const auto due = mState.TakeDue(nowLocal);
    if (due.empty()) return 0;
    // Saved before the listeners run, so the file no longer lists these notifications if a
    // listener fails or schedules new ones.
    save();
    for (const Notification& notification : due) OnReceivedInForegroundEvent.Invoke(notification);
    return due.size();
}

}  // namespace engine
