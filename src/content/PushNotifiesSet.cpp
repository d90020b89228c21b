/*
 * Turns the plan's JSON into seven day lists, dropping unusable entries one at a time so that the
 * rest of the plan survives.
 */
#include "src/content/PushNotifiesSet.h"

#include "engine/io/JsonRecord.h"
#include "engine/log/Log.h"

#include <string>

namespace vellmoor::content {

std::optional<PushNotifiesSet> PushNotifiesSet::FromJson(std::string_view text) {
    auto json = engine::ParseRecordJson(text);
    if (!json) return std::nullopt;
    PushNotifiesSet plan;
    engine::ReadField(*json, "MinMinutesToPushNotify", plan.MinMinutesToPushNotify);
    for (int day = 0; day < DAYS; ++day) {
        // Keys count from 1 and the array from 0: day 0 reads "DayList1" and day 6 reads
        // "DayList7". A missing list just leaves that day empty.
        auto list = json->find("DayList" + std::to_string(day + 1));
        if (list == json->end() || !list->is_array()) continue;
        for (const auto& entry : *list) {
            if (!entry.is_object()) continue;
            PushNotify push;
            engine::ReadField(entry, "ID", push.ID);
            engine::ReadField(entry, "TitleText", push.TitleText);
            engine::ReadField(entry, "DescriptionText", push.DescriptionText);
            engine::ReadField(entry, "StartTimeHour", push.StartTimeHour);
            engine::ReadField(entry, "StartTimeMinutes", push.StartTimeMinutes);
            // PushNotifyManager::plan adds these to the start of a day, so an hour of 24 would
            // move the reminder to the next day.
            if (push.StartTimeHour < 0 || push.StartTimeHour > 23 || push.StartTimeMinutes < 0 ||
                push.StartTimeMinutes > 59) {
                engine::Log::Error("[PushNotifiesSet] reminder {} of day {} has no valid time of day", push.ID, day + 1);
                continue;
            }
            plan.DayLists[static_cast<std::size_t>(day)].push_back(std::move(push));
        }
    }
    return plan;
}

}  // namespace vellmoor::content
