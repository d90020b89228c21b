// What the game state reports to analytics, which lies above it: changes that alter the user
// properties, coins gained and spent, cohort groups left and joined at a version change, and the
// day-one milestones of the start-up. The composition provides the analytics layer's
// implementation as a World service (GameDataAnalytics); a World without one reports nothing.
#pragma once

#include <string_view>

namespace vellmoor::state {

class IGameDataAnalytics {
public:
    virtual ~IGameDataAnalytics() = default;
    virtual void UserPropertiesChanged() = 0;
    virtual void CoinsIncreased(std::string_view comment, int amount) = 0;
    virtual void CoinsDecreased(std::string_view comment, int amount) = 0;
    virtual void CohortGroupRemoved(std::string_view name) = 0;
    virtual void CohortGroupAdded(std::string_view name) = 0;
    virtual void DayOneSession() = 0;
    virtual void DayOneRetention() = 0;
};

}  // namespace vellmoor::state
