// The reminder plan ("pushNotifiesSets"): per day — the day of leaving (1) and the six after it
// — a list of reminders, and the least number of minutes ahead a reminder must fire to be
// scheduled at all.
#pragma once

#include "src/content/PushNotify.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vellmoor::content {

struct PushNotifiesSet final {
    static constexpr int DAYS = 7;
    static constexpr const char* RESOURCE = "pushNotifiesSets";

    int MinMinutesToPushNotify = 10;
    /// DayList1 … DayList7.
    std::array<std::vector<PushNotify>, DAYS> DayLists;

    /// The plan from its JSON text; nothing (and a logged error) when the text is not a plan.
    /// Entries that are not objects are skipped; times outside the day are refused.
    static std::optional<PushNotifiesSet> FromJson(std::string_view text);
};

}  // namespace vellmoor::content
