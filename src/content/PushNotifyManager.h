// Reminders while the player is away. On every focus loss a week of reminders is scheduled from
// the plan ("pushNotifiesSets"); on every return, and at start, they are all cancelled and the
// return is reported: how many reminders would have fired meanwhile and which one, if any,
// opened the application. A focus loss caused by an advert is not reported on return.
//
// Planning, relative to a moment "now" in local time: for day i = 0 … 6 of the plan, each
// reminder fires at its time of day i days after now's date. On day 0 a reminder is kept only
// if its time of day is later than now's (the same minute is not later); on every day only if
// it fires more than MinMinutesToPushNotify minutes after now. "%level%" in a body becomes the
// current level.
//
// The local time of the last focus loss is saved under SAVE_LAST_UNFOCUSED_DATE as
// "year;month;day;hour;minute" (no leading zeros), so the first check after a cold start counts
// the reminders since the application was last left. If the platform side did not initialise,
// focus changes do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/task/Task.h"
#include "src/content/PushNotifiesSet.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vellmoor::content {

class IPushNotifyCenter;

class PushNotifyManager final : public engine::Component {
public:
    static constexpr std::string_view SAVE_LAST_UNFOCUSED_DATE = "vellmoor_tiloom_last_unfocused_date";

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    bool NotifyCenterInited() const { return mNotifyCenterInited; }
    int ShowedPushesCount() const { return mShowedPushesCount; }
    /// The stored text of a local date and time, and back (nothing for malformed text).
    static std::string FormatUnfocusedDate(engine::DateTime local);
    static std::optional<engine::DateTime> ParseUnfocusedDate(std::string_view text);

    /// The fire times the plan gives relative to date (local time).
    std::vector<engine::DateTime> getScheduledPushesDatesForDate(engine::DateTime date) const;
    void scheduleTest();

private:
    struct Planned {
        const PushNotify* Push;
        engine::DateTime FireTime;
    };

    engine::Task startTask();
    std::vector<Planned> plan(engine::DateTime now) const;
    void scheduleNotifies();
    void removeNotifies();
    void checkOpenByPush();

    std::optional<PushNotifiesSet> mPushNotifiesSet;
    IPushNotifyCenter* curNotifyCenter = nullptr;
    bool mNotifyCenterInited = false;
    int mShowedPushesCount = 0;
    bool mUnfocusedByAd = false;
};

}  // namespace vellmoor::content
