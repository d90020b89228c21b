// Holds the reminder plan (pushNotifiesSets.json) to what the reminder centre reads: the least
// gap in minutes, and for each of the seven days a list of reminders, each at a time of day with
// a title and a description named by string-table key.
#pragma once

#include "tools/content/CheckedPackage.h"

#include <set>
#include <string>

namespace vellmoor::content {

class ReminderPlanCheck final {
public:
    ReminderPlanCheck() = delete;

    /// The string-table keys the plan names, for the text tables' check.
    static std::set<std::string> Run(CheckedPackage& package);
};

}  // namespace vellmoor::content
