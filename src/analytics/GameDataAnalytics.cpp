/*
 * Passes the game state's notifications straight on to static senders of the analytics managers.
 * It keeps no state and does no filtering, so every call becomes one call on a manager, in the
 * order the game state makes them. Provide hands the World an instance as its IGameDataAnalytics
 * service.
 */
#include "src/analytics/GameDataAnalytics.h"

#include "engine/core/World.h"
#include "src/analytics/ProductAnalyticsQueue.h"
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/GameEventsAnalyticsManager.h"

#include <memory>

namespace vellmoor::analytics {

void GameDataAnalytics::Provide(engine::World& world) {
    world.ProvideService<state::IGameDataAnalytics>(std::make_unique<GameDataAnalytics>());
}

// Only the fact of a change is passed on; no property values go with it.
void GameDataAnalytics::UserPropertiesChanged() { ProductAnalyticsQueue::SetUserProperties(); }

void GameDataAnalytics::CoinsIncreased(std::string_view comment, int amount) {
    // The comment becomes the event's item_name and the amount its coins_plus.
    GameEventsAnalyticsManager::SendEvent__game_increase_currency(comment, amount);
}

void GameDataAnalytics::CoinsDecreased(std::string_view comment, int amount) {
    GameEventsAnalyticsManager::SendEvent__game_decrease_currency(comment, amount);
}

void GameDataAnalytics::CohortGroupRemoved(std::string_view name) {
    // The manager lowercases both the action and the name, so this is reported as "remove".
    GameEventsAnalyticsManager::SendEvent__ab_group_main(GameEventsAnalyticsManager::ABGroupActionTypes::Remove, name);
}

void GameDataAnalytics::CohortGroupAdded(std::string_view name) {
    GameEventsAnalyticsManager::SendEvent__ab_group_main(GameEventsAnalyticsManager::ABGroupActionTypes::Add, name);
}

void GameDataAnalytics::DayOneSession() { AdsTargetingAnalyticsManager::LOG_EVENT_DAY1_SESSION(); }

void GameDataAnalytics::DayOneRetention() { AdsTargetingAnalyticsManager::LOG_EVENT_DAY1_RETENTION(); }

}  // namespace vellmoor::analytics
