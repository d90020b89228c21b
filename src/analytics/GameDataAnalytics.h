// The game state's reports (IGameDataAnalytics) sent on as the analytics managers' events: user
// properties to the product analytics queue, coins and cohort groups as game events, the day-one
// milestones to the attribution providers.
#pragma once

#include "src/state/IGameDataAnalytics.h"

namespace engine {
class World;
}

namespace vellmoor::analytics {

class GameDataAnalytics final : public state::IGameDataAnalytics {
public:
    /// Makes world's game state report here.
    static void Provide(engine::World& world);

    void UserPropertiesChanged() override;
    void CoinsIncreased(std::string_view comment, int amount) override;
    void CoinsDecreased(std::string_view comment, int amount) override;
    void CohortGroupRemoved(std::string_view name) override;
    void CohortGroupAdded(std::string_view name) override;
    void DayOneSession() override;
    void DayOneRetention() override;
};

}  // namespace vellmoor::analytics
