// Registers the two attribution providers with AdsTargetingAnalyticsManager, in the order the
// milestones fan out to them: the attribution service first, then the app-events service. The
// composition root calls it once per World, before the manager starts.
#pragma once

namespace vellmoor::analytics {

void RegisterAttributionProviders();

}  // namespace vellmoor::analytics
