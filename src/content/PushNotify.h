// One reminder of the plan: its identifier, the string-table keys of its title and body, and
// the local time of day it fires at.
#pragma once

#include <string>

namespace vellmoor::content {

struct PushNotify final {
    /// Carried by the notification and reported when it opens the application.
    std::string ID;
    std::string TitleText;
    /// The body's key; its text may contain "%level%".
    std::string DescriptionText;
    int StartTimeHour = 0;
    int StartTimeMinutes = 0;
};

}  // namespace vellmoor::content
