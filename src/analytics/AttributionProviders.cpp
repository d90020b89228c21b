/*
 * Supplies the factories that attach each provider component to the child object the manager
 * creates for it.
 */
#include "src/analytics/AttributionProviders.h"

#include "engine/core/GameObject.h"
#include "src/analytics/AdsTargetingAnalyticsManager.h"
#include "src/analytics/AppsflyerAnalyticsProvider.h"
#include "src/analytics/FacebookAnalyticsProvider.h"

namespace vellmoor::analytics {

void RegisterAttributionProviders() {
    // Registrations are appended without a duplicate check, so a second call in the same World
    // would give later managers two of each provider.
    AdsTargetingAnalyticsManager::AddProviderType(
        "AppsflyerAnalyticsProvider",
        [](engine::GameObject& child) -> IAttributionProvider& { return child.AddComponent<AppsflyerAnalyticsProvider>(); });
    AdsTargetingAnalyticsManager::AddProviderType(
        "FacebookAnalyticsProvider",
        [](engine::GameObject& child) -> IAttributionProvider& { return child.AddComponent<FacebookAnalyticsProvider>(); });
}

}  // namespace vellmoor::analytics
