/*
 * Schedules reminders when the application loses focus, and cancels and counts them when it
 * returns. Start loads the plan and creates the notification center; startTask waits for the
 * center and then sets mNotifyCenterInited, without which focus changes are ignored. The scheduled
 * reminders themselves are not stored: on return, plan() is run again from the saved focus-loss
 * time, and its fire times before the present are counted. Scheduling and counting must therefore
 * keep using the same plan().
 */
#include "src/content/PushNotifyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "src/analytics/GameEventsAnalyticsManager.h"
#include "src/content/AdOnScreen.h"
#include "src/content/LocalizationManager.h"
#include "src/content/DesktopReminderCenter.h"
#include "src/state/GlobalGameData.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <memory>

namespace vellmoor::content {
namespace {

constexpr std::string_view LEVEL_TAG = "%level%";

std::string replaceAll(std::string text, std::string_view tag, std::string_view value) {
    // The search resumes after the inserted value, so a value containing the tag cannot loop. In
    // "Level %level%" the tag at 6 becomes "12" and the search goes on from 8. The tag must not be
    // empty.
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
    return text;
}

engine::IPrefs* prefs() {
    auto& world = engine::World::Current();
    return world.HasService<engine::IPrefs>() ? &world.Service<engine::IPrefs>() : nullptr;
}

}  // namespace

std::string PushNotifyManager::FormatUnfocusedDate(engine::DateTime local) {
    return fmt::format("{0};{1};{2};{3};{4}", local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute());
}

std::optional<engine::DateTime> PushNotifyManager::ParseUnfocusedDate(std::string_view text) {
    std::array<int, 5> parts{};
    std::size_t index = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (index < parts.size()) {
        auto [next, error] = std::from_chars(p, end, parts[index]);
        if (error != std::errc() || next == p) return std::nullopt;
        ++index;
        p = next;
        if (index < parts.size()) {
            // A separator is required between numbers but not after the fifth, so "1;2;3" fails
            // here, where the text ends after the third number.
            if (p == end || *p != ';') return std::nullopt;
            ++p;
        }
    }
    const auto [year, month, day, hour, minute] = parts;
    // p != end refuses anything left after the minute, and the ranges keep out-of-range parts away
    // from FromParts.
    if (p != end || year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59) {
        return std::nullopt;
    }
    return engine::DateTime::FromParts(year, month, day, hour, minute, 0);
}

void PushNotifyManager::Start() {
    auto& world = GetWorld();
    if (world.HasService<engine::IResources>()) {
        if (auto text = world.Service<engine::IResources>().LoadText(PushNotifiesSet::RESOURCE)) {
            mPushNotifiesSet = PushNotifiesSet::FromJson(*text);
        }
    }
    // Not fatal: with no plan, plan() returns an empty list, so nothing is scheduled, but
    // cancelling and the report on return still work.
    if (!mPushNotifiesSet) engine::Log::Error("[PushNotifyManager] no reminder plan \"{}\"", PushNotifiesSet::RESOURCE);
    engine::GameObject& centerObject = world.CreateObject("PushNotifyCenter_Android", &Owner());
    // The child object holds the component and this is only a plain pointer to it. It must be set
    // before startTask, which uses it at once.
    curNotifyCenter = &centerObject.AddComponent<DesktopReminderCenter>();
    StartTask(startTask(), "start");
}

engine::Task PushNotifyManager::startTask() {
    struct Report {
        bool Done = false;
        bool Success = false;
    };
    // Shared with the callback, so an answer that arrives after this task is gone still writes to
    // live memory.
    auto report = std::make_shared<Report>();
    curNotifyCenter->Init([report](bool success) {
        report->Success = success;
        report->Done = true;
    });
    const Report* pending = report.get();  // kept alive by the frame's own reference
    while (!pending->Done) co_await engine::NextFrame{};
    mNotifyCenterInited = report->Success;
    if (!mNotifyCenterInited) co_return;
    // Focus changes before this point were ignored, so the launch is checked here, and reminders
    // left from the previous run are then cancelled.
    checkOpenByPush();
    removeNotifies();
}

void PushNotifyManager::OnApplicationFocus(bool hasFocus) {
    if (!mNotifyCenterInited) return;
    if (!hasFocus) {
        mShowedPushesCount = 0;
        // Taken at the moment of leaving, because the advert may no longer be on screen when focus
        // returns.
        mUnfocusedByAd = AdOnScreen::Now();
        if (engine::IPrefs* store = prefs()) {
            store->SetString(SAVE_LAST_UNFOCUSED_DATE, FormatUnfocusedDate(GetWorld().Clock().LocalNow()));
            // Written out at once, so that the time is there for the next start if the application
            // ends in the background.
            store->Save();
        }
        scheduleNotifies();
        return;
    }
    // Returning from an advert skips only the report; the reminders scheduled on leaving must
    // still be cancelled.
    if (!mUnfocusedByAd) checkOpenByPush();
    removeNotifies();
    mUnfocusedByAd = false;
}

// Selects the reminders to fire after now. The results point into mPushNotifiesSet, so they are
// valid only while the plan is unchanged. The saved time lacks seconds, yet gives the same
// selection: fire times and the minimum are whole minutes, so seconds within a minute cannot
// change either test.
std::vector<PushNotifyManager::Planned> PushNotifyManager::plan(engine::DateTime now) const {
    std::vector<Planned> out;
    if (!mPushNotifiesSet) return out;
    const auto minimum = engine::TimeSpan::FromMinutes(mPushNotifiesSet->MinMinutesToPushNotify);
    for (int day = 0; day < PushNotifiesSet::DAYS; ++day) {
        for (const PushNotify& push : mPushNotifiesSet->DayLists[static_cast<std::size_t>(day)]) {
            const bool laterToday = push.StartTimeHour > now.Hour() ||
                                    (push.StartTimeHour == now.Hour() && now.Minute() < push.StartTimeMinutes);
            if (day == 0 && !laterToday) continue;
            const engine::DateTime fireTime = now.Date() + engine::TimeSpan::FromHours(push.StartTimeHour) +
                                              engine::TimeSpan::FromMinutes(push.StartTimeMinutes) +
                                              engine::TimeSpan::FromDays(day);
            // Strictly more than the minimum. With 10 minutes and now at 14:30, a reminder at
            // 14:40 is dropped and one at 14:41 kept. This also affects the next day: at 23:55,
            // day 1's 00:00 is only 5 minutes away and is dropped.
            if (!(fireTime - now > minimum)) continue;
            out.push_back({&push, fireTime});
        }
    }
    return out;
}

std::vector<engine::DateTime> PushNotifyManager::getScheduledPushesDatesForDate(engine::DateTime date) const {
    std::vector<engine::DateTime> out;
    for (const Planned& p : plan(date)) out.push_back(p.FireTime);
    return out;
}

void PushNotifyManager::scheduleNotifies() {
    // Level and texts are fixed at scheduling, so a reminder shows the values from the moment of
    // leaving. Only the body has its level tag replaced.
    const std::string level = std::to_string(state::GlobalGameData::Level());
    for (const Planned& p : plan(GetWorld().Clock().LocalNow())) {
        const std::string body = replaceAll(LocalizationManager::GetLoca(p.Push->DescriptionText), LEVEL_TAG, level);
        const std::string title = LocalizationManager::GetLoca(p.Push->TitleText);
        curNotifyCenter->SendNotify(title, body, p.Push->ID, p.FireTime);
        const engine::DateTime& t = p.FireTime;
        engine::Log::Info("[PushNotifyManager] added push for time: {:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.Year(),
                          t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
    }
}

void PushNotifyManager::removeNotifies() { curNotifyCenter->CancelAllNotify(); }

void PushNotifyManager::checkOpenByPush() {
    mShowedPushesCount = 0;
    engine::IPrefs* store = prefs();
    // On a first run no time has been saved, so there is nothing to count and no event is sent.
    if (store == nullptr || !store->HasKey(SAVE_LAST_UNFOCUSED_DATE)) return;
    const std::string saved = store->GetString(SAVE_LAST_UNFOCUSED_DATE);
    const std::optional<engine::DateTime> left = ParseUnfocusedDate(saved);
    // The unreadable value stays stored until the next focus loss overwrites it.
    if (!left) {
        engine::Log::Error("[PushNotifyManager] unreadable last focus-loss time: {}", saved);
        return;
    }
    const engine::DateTime now = GetWorld().Clock().LocalNow();
    for (const engine::DateTime fireTime : getScheduledPushesDatesForDate(*left)) {
        // If each day has one reminder at 18:00, leaving at 14:00 and returning two days later at
        // 19:00 counts 3. The count cannot exceed what one plan holds, however long the absence.
        if (fireTime < now) ++mShowedPushesCount;
    }
    const std::string clicked = curNotifyCenter->GetOpenedPushData();
    analytics::GameEventsAnalyticsManager::SendEvent__game_entered_pushchecker(clicked, mShowedPushesCount, "");
    engine::Log::Info("[PushNotifyManager] clickedPush:{}; showed pushes cnt:{}", clicked, mShowedPushesCount);
}

// Needs Start to have run, since curNotifyCenter is null until then.
void PushNotifyManager::scheduleTest() { curNotifyCenter->ScheduleTest(); }

}  // namespace vellmoor::content
