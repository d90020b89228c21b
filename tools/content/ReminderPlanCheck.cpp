/*
 * Walks the plan day by day, reports faults through the package and carries on, and gathers the
 * text keys in a set, where a key used by several reminders appears once. Keys are collected even
 * from a reminder whose time is faulty.
 */
#include "tools/content/ReminderPlanCheck.h"

#include <fmt/format.h>

namespace vellmoor::content {

namespace {

using json = nlohmann::json;

const char* const REMINDERS = "pushNotifiesSets.json";

}  // namespace

std::set<std::string> ReminderPlanCheck::Run(CheckedPackage& package) {
    std::set<std::string> keys;
    auto plan = package.Data(REMINDERS);
    if (!plan) {
        package.Fail(REMINDERS, "missing or not a JSON object");
        // With no plan there is nothing to walk; the empty set hands the text check no keys.
        return keys;
    }
    if (!HasInteger(*plan, "MinMinutesToPushNotify"))
        package.Fail(REMINDERS, "\"MinMinutesToPushNotify\" must be an integer");
    for (int day = 1; day <= 7; ++day) {
        std::string key = fmt::format("DayList{}", day);
        auto it = plan->find(key);
        if (it == plan->end() || !it->is_array() || it->empty()) {
            package.Fail(REMINDERS, "\"" + key + "\" must list the day's reminders");
            continue;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& r = (*it)[i];
            // Indexes count from 0: the second reminder of day three is reported as "DayList3[1]:
            // ".
            std::string where = fmt::format("{}[{}]: ", key, i);
            // The HasInteger tests come first because reading a missing member of a const json
            // object is undefined; || stops before the reads.
            if (!HasInteger(r, "StartTimeHour") || !HasInteger(r, "StartTimeMinutes") ||
                r["StartTimeHour"].get<int>() < 0 || r["StartTimeHour"].get<int>() > 23 ||
                r["StartTimeMinutes"].get<int>() < 0 || r["StartTimeMinutes"].get<int>() > 59) {
                package.Fail(REMINDERS, where + "needs a time of day (hour 0..23, minutes 0..59)");
            }
            for (const char* textKey : {"TitleText", "DescriptionText"}) {
                std::string k = r.is_object() ? r.value(textKey, "") : "";
                if (k.empty())
                    package.Fail(REMINDERS,
                                 where + "\"" + textKey + "\" must name a string-table key");
                else
                    keys.insert(k);
            }
        }
    }
    return keys;
}

}  // namespace vellmoor::content
